// Where a pupil's record goes on a shared machine: the class folder's setting, the pupil's
// file in it made so that the teachers read it and no other pupil can change it or put
// something in its place, the pupil's own file for all else, and the fallback that says so.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/command_line.h"
#include "platform/headless_backend.h"
#include "record/class_folder.h"
#include "record/pupil_account.h"
#include "record/results_clock.h"
#include "record/results_rows.h"
#include "cli/record_options.h"
#include "record/results_setup.h"
#include "toolkit/program_name.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::file_text;
using testing_support::TempFolder;

// The class folder's group must be one the test process is not in. Otherwise the refusal of a
// folder whose group the pupil is in would fire in the cases that expect another reason, or none.
constexpr gid_t nobodys_group = 65534;
constexpr uid_t nobody = 65534;

// What one run leaves for a test to check: the status run_recorded gave, and its whole standard
// error. Empty warnings mean that no fallback was announced.
struct Kept {
    int status;
    std::string warnings;
};

// A run of no questions recorded by `settings`, with what it said on standard error.
Kept run_with(const record::RecordSettings& settings) {
    platform::TextKeys no_keys;
    platform::HeadlessBackend backend(no_keys);
    // A fixed time makes the recorded row the same on each run, so the tests can compare whole
    // files with end_row.
    const record::FixedClock clock("2026-12-22T10:00:00Z", [] { return 0LL; });
    // Its warnings name the program as the lesson's would.
    toolkit::set_program_name("lesson");
    // GoogleTest allows one capture of standard error at a time, so it must be ended by
    // GetCapturedStderr before the next run starts another.
    testing::internal::CaptureStderr();
    // The lesson itself is an empty function, so the record gets its end row and no question rows.
    const int status = record::run_recorded(settings, backend, clock, [] {});
    return {status, testing::internal::GetCapturedStderr()};
}

// The one row that run_with leaves after the header. It holds for the pupil "Ann" and the clock in
// run_with only: the time stands in it twice, once as written and once without punctuation in
// fixed-20261222100000. A change to either must be made here too.
const std::string end_row =
    "3,2026-12-22T10:00:00Z,Ann,end,,,,,,,,,,,finished,,0,0,,0,fixed-20261222100000,,,,,,,,\r\n";

// Uses lstat, so a symbolic link would be described itself and not the file it points to. A
// failure is reported but does not stop the test; the caller then gets a status of zeros.
struct stat status_of(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// A class folder made as the README's commands make it: set-group-ID and sticky, every pupil
// may add a file, the teachers' group may read them all. Its group is one the pupil is not in,
// as the teachers' group is; only root can give it one.
constexpr const char* needs_root = "only root can give a folder a group its account is not in";
// The default mode 03773 is set-group-ID (02000) and sticky (01000), with 7 for owner and group
// and 3 for others: they may add a file and reach it by name, but not list the folder. Cases pass
// another mode to take one of these properties away.
fs::path make_class_folder(const fs::path& where, mode_t mode = 03773) {
    const fs::path folder = where / "class";
    fs::create_directory(folder);
    EXPECT_EQ(::chown(folder.c_str(), 0, nobodys_group), 0);
    // The mode is set by chmod because the one create_directory gives is cut by the umask. It
    // comes after chown, so the bits are put on the folder with its final group.
    EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
    return folder;
}

}  // namespace

// Each text is read as a whole settings file. The folder and the complete list of messages are
// compared, so an unexpected extra message fails as well.
TEST(ClassFolder, is_set_by_a_line_of_the_settings_file_and_each_line_ignored_says_why) {
    struct Case {
        std::string text;
        std::string folder;
        std::vector<std::string> ignored;
    };
    // The cases fix these rules: a byte order mark, CRLF ends, blanks and a pair of quotes are
    // dropped; '#' opens a comment only at the start of a line, so "/srv/room#4" stays whole; the
    // last valid line wins. An ignored line does not undo an earlier one: "/srv/good" outlives the
    // two bad lines after it. An unclosed quote stays part of the value, which then does not begin
    // with '/'.
    const Case cases[] = {
        {"class-folder = /srv/class-3\n", "/srv/class-3", {}},
        {"\xEF\xBB\xBF" "class-folder = /srv/class-3\r\n", "/srv/class-3", {}},
        {"  class-folder\t=  \"/srv/a b\"  \n", "/srv/a b", {}},
        {"class-folder = '/srv/a b'\n", "/srv/a b", {}},
        {"# the machine's settings\n   # room 4\n\nclass-folder=/srv/room#4\n", "/srv/room#4", {}},
        {"class-folder = /srv/old\nclass-folder = /srv/new\n", "/srv/new", {}},
        {"class-folder = /srv/good\nclass-folder =\nclass-folder = relative/folder\n", "/srv/good",
         {"line 2 ignored: class-folder names no folder",
          "line 3 ignored: class-folder 'relative/folder' is no absolute path"}},
        {"classfolder = /srv/x\nclass-folder /srv/y\n", "",
         {"line 1 ignored: 'classfolder' is no setting (the one setting is class-folder)",
          "line 2 ignored: it is no \"name = value\""}},
        {"class-folder = \"/srv/x\n", "", {"line 1 ignored: class-folder '\"/srv/x' is no absolute path"}},
        {"", "", {}},
    };
    for (const auto& [text, folder, ignored] : cases) {
        SCOPED_TRACE(text);
        const record::ClassFolderSetting setting = record::class_folder_setting(text);
        EXPECT_EQ(setting.folder, folder);
        EXPECT_EQ(setting.ignored, ignored);
    }
}

// The package's example sets nothing and says nothing; with the one line a technician edits,
// it sets the folder.
TEST(ClassFolder, the_packages_settings_example_takes_one_edited_line) {
    const std::string example = file_text(LESSON_SOURCE_DIR "/packaging/settings");
    // An empty text would also set nothing and say nothing, so without this check the next ones
    // could pass with no example read.
    ASSERT_FALSE(example.empty());
    const record::ClassFolderSetting shipped = record::class_folder_setting(example);
    EXPECT_EQ(shipped.folder, "");
    EXPECT_EQ(shipped.ignored, std::vector<std::string>{});
    std::string edited = example;
    const auto line = edited.find("#class-folder = ");
    ASSERT_NE(line, std::string::npos);
    // Takes away the '#' alone, which is the technician's whole edit. The position must have been
    // found, as erase throws when given npos.
    edited.erase(line, 1);
    const record::ClassFolderSetting set = record::class_folder_setting(edited);
    EXPECT_EQ(set.folder, "/srv/fractions-lesson/class");
    EXPECT_EQ(set.ignored, std::vector<std::string>{});
}

TEST(PupilAccount, the_full_name_else_the_login_name) {
    struct Case {
        std::string gecos, login, pupil;
    };
    // The name is the part of the account's text before the first comma. A name that will not do
    // is dropped whole for the login name, not repaired or cut: 65 letters give "long", not the
    // first 64. With neither name the pupil is empty.
    const Case cases[] = {
        {"Ann Lee,Room 3,,", "alee", "Ann Lee"},
        {"Zoë Brandt", "zoe", "Zoë Brandt"},
        {"", "ben", "ben"},
        {",Room 3", "ben", "ben"},
        {"   ", "ben", "ben"},                  // nothing but spaces is no name
        {"A\u202eB", "ab", "ab"},               // nor one with a direction override
        {std::string(65, 'x'), "long", "long"},
        {"", "", ""},
    };
    for (const auto& [gecos, login, pupil] : cases) {
        SCOPED_TRACE(gecos);
        EXPECT_EQ(record::pupil_from_account(gecos, login), pupil);
    }
}

TEST(ClassFolder, without_results_the_record_goes_to_the_pupils_file_in_it) {
    TempFolder folder;
    const record::RecordDefaults defaults{(folder.path / "own.csv").string(), "Ann",
                                          (folder.path / "class").string()};
    struct Case {
        std::vector<std::string_view> arguments;
        std::string path;
        record::RecordPlace place;
    };
    // A path given by hand that lies in the class folder. It must get the class folder's treatment
    // just as the default does, or --results would be a way round those checks. The string is
    // named because the cases hold views of it.
    const std::string in_class = (folder.path / "class" / "x.csv").string();
    const Case cases[] = {
        {{}, record::class_file(defaults.class_folder), record::RecordPlace::class_folder},
        {{"--results", "/tmp/r.csv"}, "/tmp/r.csv", record::RecordPlace::own},
        {{"--results", in_class}, in_class, record::RecordPlace::class_folder},
    };
    const cli::ProgramSpec program{"test", "", "", std::span<const cli::OptionSpec>(
                                                          &cli::results_option, 1)};
    for (const auto& [arguments, path, place] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const auto given = cli::parse_command_line(program, arguments);
        ASSERT_EQ(given.error, "");
        // If record_settings gives the other alternative of its variant, std::get throws and the
        // test fails here.
        const auto settings = std::get<record::RecordSettings>(cli::record_settings(given.options, defaults));
        EXPECT_EQ(settings.path, path);
        EXPECT_EQ(settings.place, place);
        EXPECT_EQ(settings.pupil, "Ann");
        // The fallback is the pupil's own default file in each case, also when --results names
        // another place.
        EXPECT_EQ(settings.fallback, defaults.path);
    }
    // The replay tool keeps no record unasked, class folder or not.
    const record::RecordDefaults replay_defaults{"", "", defaults.class_folder};
    const auto none = cli::parse_command_line(program, {});
    EXPECT_EQ(std::get<record::RecordSettings>(cli::record_settings(none.options, replay_defaults)).path, "");
    // Only the folder and the ending are fixed here; the file name between them is left open.
    EXPECT_TRUE(record::class_file("/srv/class").starts_with("/srv/class/"));
    EXPECT_TRUE(record::class_file("/srv/class").ends_with(".csv"));
}

// Follows one file through two runs: the first creates it with its mode and group, the second must
// find it acceptable and add to it.
TEST(ClassFolder, a_pupils_file_is_read_by_the_folders_group_and_written_by_its_owner_alone) {
    if (::geteuid() != 0) GTEST_SKIP() << needs_root;
    TempFolder folder;
    const fs::path class_folder = make_class_folder(folder.path);
    ::umask(077);  // a pupil's strict umask must not keep the teachers out
    const fs::path file = class_folder / "ann.csv";
    const Kept kept = run_with({file.string(), "Ann", record::RecordPlace::class_folder,
                                (folder.path / "own.csv").string()});
    ::umask(022);
    EXPECT_EQ(kept.warnings, "");
    EXPECT_EQ(file_text(file), record::header_line() + end_row);
    const struct stat made = status_of(file);
    // Under the umask 077 a plain creation with 0640 would end as 0600, so the group's read bit
    // shows that the mode is set apart from the umask.
    EXPECT_EQ(made.st_mode & 07777, 0640u);
    EXPECT_EQ(made.st_gid, status_of(class_folder).st_gid);
    // The next run appends to the same file.
    run_with({file.string(), "Ann", record::RecordPlace::class_folder, (folder.path / "own.csv").string()});
    // The header stands once and the end row twice: a file that already has rows gets no second
    // header.
    EXPECT_EQ(file_text(file), record::header_line() + end_row + end_row);
    EXPECT_FALSE(fs::exists(folder.path / "own.csv"));
}

// Each case spoils one thing about the file or its folder and expects the same outcome: the exact
// reason in the warning, the rows in the pupil's own file, and the run's status still 0.
TEST(ClassFolder, what_another_could_have_put_there_or_could_read_is_refused_and_the_rows_go_to_the_pupils_own_file) {
    if (::geteuid() != 0) GTEST_SKIP() << needs_root;
    struct Case {
        const char* what;
        mode_t folder_mode;
        // Makes what is there first, and gives the pupil's file as the settings name it.
        std::function<fs::path(const fs::path& class_folder)> plant;
        std::string why;
    };
    const auto in_folder = [](const fs::path& class_folder) { return class_folder / "ann.csv"; };
    // The target lies beside the class folder, not in it, and holds another's text. If a link were
    // followed, that text would change.
    const auto target_of = [](const fs::path& class_folder) { return class_folder.parent_path() / "target"; };
    // The modes differ from 03773 by one property each: 02777 has no sticky bit, 01773 has no
    // set-group-ID bit, and 03777 adds reading for others.
    const Case cases[] = {
        {"a link to another file", 03773,
         [&](const fs::path& class_folder) {
             fs::create_symlink(target_of(class_folder), in_folder(class_folder));
             return in_folder(class_folder);
         },
         "it is a symbolic link"},
        {"a hard link", 03773,
         [&](const fs::path& class_folder) {
             fs::create_hard_link(target_of(class_folder), in_folder(class_folder));
             return in_folder(class_folder);
         },
         "it has other names (hard links)"},
        {"a folder", 03773,
         [&](const fs::path& class_folder) {
             fs::create_directory(in_folder(class_folder));
             return in_folder(class_folder);
         },
         "Is a directory"},
        {"a folder any pupil may empty", 02777, in_folder, "the class folder lacks its sticky bit"},
        {"a folder that keeps no group", 01773, in_folder, "the class folder lacks its set-group-ID bit"},
        {"a folder others may read", 03777, in_folder,
         "others may read the class folder, so that every pupil could see the others' files"},
        {"a folder of the pupil's own group", 03773,
         [&](const fs::path& class_folder) {
             EXPECT_EQ(::chown(class_folder.c_str(), 0, ::getegid()), 0);
             return in_folder(class_folder);
         },
         "the class folder's group is one the pupil is in, so that pupils could read each other's files"},
        {"a folder named through a link", 03773,
         [&](const fs::path& class_folder) {
             const fs::path link = class_folder.parent_path() / "linked";
             fs::create_directory_symlink(class_folder, link);
             // The returned path goes through the link, and the warning must name the file by that
             // path, not by the real folder.
             return link / "ann.csv";
         },
         "the class folder is named through a symbolic link: name the folder itself"},
    };
    for (const auto& [what, folder_mode, plant, why] : cases) {
        SCOPED_TRACE(what);
        TempFolder folder;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before plant runs. The file must exist by then, as a hard link cannot be made to a
        // missing one.
        std::ofstream(folder.path / "target") << "another's\r\n";
        const fs::path file = plant(make_class_folder(folder.path, folder_mode));
        const fs::path own = folder.path / "own.csv";
        const Kept kept = run_with({file.string(), "Ann", record::RecordPlace::class_folder, own.string()});
        EXPECT_EQ(kept.status, 0);
        EXPECT_EQ(kept.warnings, "lesson: cannot open the results file " + file.string() + " (" + why +
                                     "); the results go to " + own.string() + " instead\n");
        EXPECT_EQ(file_text(own), record::header_line() + end_row);
        EXPECT_EQ(file_text(folder.path / "target"), "another's\r\n");
        EXPECT_EQ(status_of(own).st_mode & 0777, 0600u);
    }
}

// Root may write to any file whatever its mode, so the system would not stop this run. The refusal
// has to come from comparing the file's owner.
TEST(ClassFolder, a_file_of_another_account_is_never_written) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
    TempFolder folder;
    const fs::path class_folder = make_class_folder(folder.path);
    const fs::path file = class_folder / "ann.csv";
    std::ofstream(file) << "ben's\r\n";
    ASSERT_EQ(::chown(file.c_str(), nobody, nobodys_group), 0);
    const fs::path own = folder.path / "own.csv";
    const Kept kept = run_with({file.string(), "Ann", record::RecordPlace::class_folder, own.string()});
    EXPECT_NE(kept.warnings.find("(it belongs to another account)"), std::string::npos) << kept.warnings;
    EXPECT_EQ(file_text(file), "ben's\r\n");
    EXPECT_EQ(file_text(own), record::header_line() + end_row);
}

TEST(ResultsFile, a_new_file_of_the_pupils_own_is_for_its_owner_alone) {
    TempFolder folder;
    const fs::path file = folder.path / "given.csv";
    EXPECT_EQ(run_with({file.string(), "Ann", record::RecordPlace::own, ""}).warnings, "");
    // The usual umask of 022 would leave reading to group and others, so 0600 must come from the
    // mode the program asks for.
    EXPECT_EQ(status_of(file).st_mode & 0777, 0600u);
}

// /dev/full opens without error and fails on writing, which tests the path after a successful
// open; hence "cannot write to" here and "cannot open" for a refused file.
TEST(ResultsFile, rows_that_cannot_be_written_go_to_the_fallback_and_it_says_so) {
    TempFolder folder;
    const fs::path own = folder.path / "own.csv";
    // The header goes into /dev/full first, and fails there.
    const Kept kept = run_with({"/dev/full", "Ann", record::RecordPlace::own, own.string()});
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.warnings, "lesson: cannot write to the results file /dev/full (No space left on "
                             "device); the results go to " + own.string() + " instead\n");
    // The fallback file is complete in itself: the header that failed is written again there,
    // before the row.
    EXPECT_EQ(file_text(own), record::header_line() + end_row);
}
