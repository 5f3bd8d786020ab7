// The teacher's programs among files that others can leave: a class folder holding a named
// pipe, a link to a device or a name that would clear the screen, a file of one endless line,
// and a folder the report goes to where a link waits under the name of its partial file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "record/results_rows.h"
#include "support/lesson_program_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::file_text;
using testing_support::run_lesson_program;
using testing_support::TempFolder;

// A record of Ann's one finished run.
std::string anns_record() {
    record::EndRow row;
    row.started = "2026-12-22T09:00:00+01:00";
    row.pupil = "Ann";
    row.run = "r1";
    row.screen = "show_score";
    return record::header_line() + record::row_line(row);
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

}  // namespace

TEST(RecordFiles, what_is_no_plain_file_is_never_waited_for_but_skipped_with_a_note) {
    TempFolder folder;
    const fs::path class_folder = folder.path / "class";
    fs::create_directory(class_folder);
    std::ofstream(class_folder / "ann.csv", std::ios::binary) << anns_record();
    // What any pupil may leave in the class folder: a pipe nobody writes to, a link to an
    // endless device, and a name that would clear the teacher's screen.
    ASSERT_EQ(::mkfifo((class_folder / "pipe.csv").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", class_folder / "zero.csv");
    ASSERT_EQ(::mkfifo((class_folder / "\x1b[2J.csv").c_str(), 0600), 0);
    const std::string in = class_folder.string() + "/";
    const std::string notes = "lesson: " + in + "\\x1b[2J.csv skipped: it is a named pipe, not a plain file\n" +
                              "lesson: " + in + "pipe.csv skipped: it is a named pipe, not a plain file\n" +
                              "lesson: " + in + "zero.csv skipped: it is a symbolic link, not a plain file\n";
    struct Case {
        std::string arguments;
        int status;
        std::string error_output;
        std::string output;  // a part of standard output
    };
    const Case cases[] = {
        {"--results-summary " + quoted(class_folder), 0, notes, "  2026-12-22  09:00    0 of 0"},
        {"--results-report " + quoted(class_folder) + " --output -", 0, notes, "1 run of 1 pupil."},
        // Named by the teacher, it is a record that cannot be read.
        {"--results-summary " + quoted(class_folder / "pipe.csv") + " " + quoted(class_folder / "ann.csv"), 4,
         "lesson: cannot read the results file " + in + "pipe.csv (it is a named pipe, not a plain file)\n",
         "  2026-12-22  09:00    0 of 0"},
        {"--results-report /dev/zero " + quoted(class_folder / "zero.csv") + " --output -", 4,
         "lesson: cannot read the results file /dev/zero (it is a device, not a plain file)\n"
         "lesson: cannot read the results file " + in + "zero.csv (it is a device, not a plain file)\n",
         "0 runs of 0 pupils."},
    };
    for (const auto& [arguments, status, error_output, output] : cases) {
        SCOPED_TRACE(arguments);
        const auto run = run_lesson_program(arguments, "");
        EXPECT_EQ(run.status, status);
        EXPECT_EQ(run.error_output, error_output);
        EXPECT_NE(run.output.find(output), std::string::npos) << run.output;
    }
}

TEST(RecordFiles, a_file_of_one_endless_line_is_read_in_little_memory) {
    TempFolder folder;
    // 256 MiB of zeros and no line end, as a hole that takes no room on the disk.
    const fs::path endless = folder.path / "endless.csv";
    std::ofstream(endless).close();
    fs::resize_file(endless, std::uintmax_t{256} << 20);
    const auto run = run_lesson_program("--results-summary " + quoted(endless), "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.error_output, "lesson: " + endless.string() + ": line 1 skipped: longer than 65536 bytes\n");
    // The peak of the largest process this test started, in KiB: far below the file's size.
    rusage children {};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss, 64 * 1024);
}

TEST(ReportFile, a_link_left_under_a_partial_files_name_changes_nothing) {
    TempFolder folder;
    std::ofstream(folder.path / "ann.csv", std::ios::binary) << anns_record();
    std::ofstream(folder.path / "another's") << "another's";
    std::ofstream(folder.path / "report.html") << "last week's";
    fs::create_symlink(folder.path / "another's", folder.path / "report.html.part");
    const auto run = run_lesson_program("--results-report " + quoted(folder.path / "ann.csv") +
                                            " --output " + quoted(folder.path / "report.html"), "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.error_output, "");
    EXPECT_NE(file_text(folder.path / "report.html").find("1 run of 1 pupil."), std::string::npos);
    EXPECT_EQ(file_text(folder.path / "another's"), "another's");
    EXPECT_TRUE(fs::is_symlink(folder.path / "report.html.part"));
    // The report took the old one's place, made for its owner alone, and left nothing beside it.
    struct stat made {};
    ASSERT_EQ(::stat((folder.path / "report.html").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0600u);
    EXPECT_EQ(names_in(folder.path),
              (std::set<std::string>{"ann.csv", "another's", "report.html", "report.html.part"}));
}

TEST(ReportFile, a_pipe_or_a_link_of_ones_own_takes_the_report_as_it_is_and_what_cannot_is_named) {
    TempFolder folder;
    const fs::path record = folder.path / "ann.csv";
    std::ofstream(record, std::ios::binary) << anns_record();
    const auto report_to = [&record](const fs::path& output) {
        return run_lesson_program("--results-report " + quoted(record) + " --output " + quoted(output), "");
    };
    // A pipe with its reader open already, which the report goes into while the program runs.
    const fs::path pipe = folder.path / "report.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto into_pipe = report_to(pipe);
    std::string html;
    char piece[4096];
    for (ssize_t got; (got = ::read(reader, piece, sizeof piece)) > 0;) html.append(piece, static_cast<std::size_t>(got));
    ::close(reader);
    EXPECT_EQ(into_pipe.status, 0) << into_pipe.error_output;
    EXPECT_NE(html.find("1 run of 1 pupil."), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(pipe));
    // /dev/stdout, here a link into the file standard output goes to, and a link of one's own
    // lead the report where they lead, and stay links.
    const auto into_stdout = report_to("/dev/stdout");
    EXPECT_EQ(into_stdout.status, 0) << into_stdout.error_output;
    EXPECT_NE(into_stdout.output.find("1 run of 1 pupil."), std::string::npos);
    std::ofstream(folder.path / "kept.html") << "last week's";
    fs::create_symlink(folder.path / "kept.html", folder.path / "link.html");
    EXPECT_EQ(report_to(folder.path / "link.html").status, 0);
    EXPECT_NE(file_text(folder.path / "kept.html").find("1 run of 1 pupil."), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(folder.path / "link.html"));

    struct Refused {
        fs::path output;
        std::string shown;  // as the message names it
        std::string why;
    };
    const std::string at = folder.path.string();
    const Refused refused[] = {
        {folder.path, at, "Is a directory"},
        {folder.path / "none" / "report.html", at + "/none/report.html", "No such file or directory"},
        // The name as the teacher gave it, shown so that it clears no screen.
        {folder.path / "\x1b[2J" / "report.html", at + "/\\x1b[2J/report.html", "No such file or directory"},
    };
    for (const auto& [output, shown, why] : refused) {
        SCOPED_TRACE(shown);
        const auto run = report_to(output);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.error_output, "lesson: cannot write the report " + shown + " (" + why + ")\n");
    }
}

TEST(ReportFile, a_link_of_another_account_is_refused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another account";
    TempFolder folder;
    const fs::path record = folder.path / "ann.csv";
    std::ofstream(record, std::ios::binary) << anns_record();
    // A pupil's link, left where the teacher's report is to go, to a file of the teacher's.
    std::ofstream(folder.path / "teachers.txt") << "the teacher's";
    const fs::path link = folder.path / "report.html";
    fs::create_symlink(folder.path / "teachers.txt", link);
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
    const auto run = run_lesson_program("--results-report " + quoted(record) + " --output " + quoted(link), "");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.error_output, "lesson: cannot write the report " + link.string() +
                                    " (it is a symbolic link of another account)\n");
    EXPECT_EQ(file_text(folder.path / "teachers.txt"), "the teacher's");
}
