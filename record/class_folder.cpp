/*
 * Settles the class folder and names the pupil's file in it. An empty string means no folder, so
 * it must be ruled out before class_file, which would turn it into a path at the root.
 */
#include "record/class_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <istream>

namespace lesson {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string class_folder_setting(std::istream& settings) {
    std::string folder;
    for (std::string line; std::getline(settings, line);) {
        line = trimmed(line.substr(0, line.find('#')));
        const auto equals = line.find('=');
        if (equals == std::string::npos || trimmed(line.substr(0, equals)) != "class-folder") continue;
        const std::string value = trimmed(line.substr(equals + 1));
        // The last class-folder line decides, even a bad one: "/srv/a" followed by "srv/b" leaves
        // no folder.
        folder = value.starts_with('/') ? value : std::string();
    }
    return folder;
}

std::string class_folder() {
    // A variable that is set but holds no absolute path also stops here, without reading the
    // settings file.
    if (const char* given = std::getenv(class_folder_variable))
        return given[0] == '/' ? given : std::string();
    std::ifstream settings(settings_path);
    return settings ? class_folder_setting(settings) : std::string();
}

std::string class_file(const std::string& folder) {
    // The effective user, as open_to_append compares the file's owner with geteuid too.
    const passwd* account = ::getpwuid(::geteuid());
    if (!account || !account->pw_name) return {};
    const std::string login = account->pw_name;
    // A login name never holds these, but a file name made of it must not climb or hide.
    if (login.empty() || login.starts_with('.') || login.find('/') != std::string::npos) return {};
    return folder + "/" + login + ".csv";
}

}  // namespace lesson
