#pragma once
// The class folder: one folder per machine, set by its technician, where each pupil's runs go
// to a file of their own that the teachers' group reads. The README says how to make it.
#include <iosfwd>
#include <string>

namespace lesson {

// The machine's settings file; a line "class-folder = /srv/class" in it sets the folder.
constexpr const char* settings_path = "/etc/fractions-lesson/settings";
// The same setting for one session (tests, a trial): it wins over the file; empty sets none.
constexpr const char* class_folder_variable = "FRACTIONS_LESSON_CLASS_FOLDER";

// The `class-folder` of settings text: lines "name = value", "#" starts a comment; the value
// must be an absolute path. Empty when it sets none.
std::string class_folder_setting(std::istream& settings);

// The class folder in force, or empty.
std::string class_folder();

// The pupil's file in `folder`: named after the account's login name, which the system keeps
// unique, so that two pupils never share one; empty when the login name cannot name a file.
std::string class_file(const std::string& folder);

}  // namespace lesson
