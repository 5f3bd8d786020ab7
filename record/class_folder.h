#pragma once
// The class folder: one folder per machine, set by its technician, where each pupil's runs go
// to a file of their own that the teachers' group reads. The README says how to make it.
#include <string>
#include <string_view>
#include <vector>

namespace record {

// The machine's settings file; a line "class-folder = /srv/class" in it sets the folder.
constexpr const char* settings_path = "/etc/fractions-lesson/settings";
// The same setting for one session (tests, a trial): it wins over the file; empty sets none.
constexpr const char* class_folder_variable = "FRACTIONS_LESSON_CLASS_FOLDER";

struct ClassFolderSetting {
    std::string folder;                // empty when no line sets one
    std::vector<std::string> ignored;  // "line 3 ignored: WHY" for each line that is not used
};

// The `class-folder` of settings text as a technician writes it: lines "name = value" with
// blanks anywhere around the name and the value, the value maybe in quotes; a line whose
// first character after blanks is "#" is a comment (a "#" later in a line is part of it); a
// byte-order mark at the start is skipped. The value must be an absolute path. Where several
// lines set it, the last that can be used wins: a line that cannot does not undo another.
ClassFolderSetting class_folder_setting(std::string_view settings);

// The class folder in force, or empty. Each line of the settings file that is ignored is told
// to the technician (technician_note.h), naming the file and the line.
std::string class_folder();

// The pupil's file in `folder`: named after the account's login name, which the system keeps
// unique, so that two pupils never share one; empty when the login name cannot name a file.
std::string class_file(const std::string& folder);

}  // namespace record
