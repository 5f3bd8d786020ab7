#include "record/class_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "record/technician_note.h"

namespace record {

namespace {

constexpr std::string_view blanks = " \t\r";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view folder_key = "class-folder";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A value in matching quotes, as a technician may write a path with spaces, stands without them.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return trimmed(value.substr(1, value.size() - 2));
    return value;
}

// The folder a line of the settings sets, or why it is ignored.
struct SettingLine {
    std::string folder;
    std::string why;  // empty when the line is used or says nothing (blank, a comment)
};

SettingLine read_setting_line(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) return {};
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return {{}, "it is no \"name = value\""};
    const std::string_view key = trimmed(line.substr(0, equals));
    if (key != folder_key)
        return {{}, "'" + std::string(key) + "' is no setting (the one setting is " +
                        std::string(folder_key) + ")"};
    const std::string_view value = unquoted(trimmed(line.substr(equals + 1)));
    if (value.empty()) return {{}, std::string(folder_key) + " names no folder"};
    if (!value.starts_with('/'))
        return {{}, std::string(folder_key) + " '" + std::string(value) + "' is no absolute path"};
    return {std::string(value), {}};
}

}  // namespace

ClassFolderSetting class_folder_setting(std::string_view settings) {
    ClassFolderSetting setting;
    int number = 0;
    // Lines end at "\n"; the last may have none.
    for (std::size_t start = 0; start < settings.size();) {
        std::size_t end = settings.find('\n', start);
        if (end == std::string_view::npos) end = settings.size();
        std::string_view text = settings.substr(start, end - start);
        start = end + 1;
        if (++number == 1 && text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
        SettingLine read = read_setting_line(text);
        if (!read.why.empty())
            setting.ignored.push_back("line " + std::to_string(number) + " ignored: " + read.why);
        else if (!read.folder.empty())
            setting.folder = std::move(read.folder);
    }
    return setting;
}

// The settings file's text as far as it can be read; nothing when it cannot be opened. Read
// without a C++ stream, since every program reads it as it starts, and the first such stream
// sets up every facet of the standard library's locale.
std::optional<std::string> settings_text() {
    std::FILE* file = std::fopen(settings_path, "rb");
    if (!file) return std::nullopt;
    std::string text;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
    std::fclose(file);
    return text;
}

std::string class_folder() {
    if (const char* given = std::getenv(class_folder_variable))
        return given[0] == '/' ? given : std::string();
    const std::optional<std::string> settings = settings_text();
    if (!settings) return {};
    const ClassFolderSetting setting = class_folder_setting(*settings);
    for (const std::string& ignored : setting.ignored)
        tell_technician(std::string(settings_path) + ", " + ignored);
    return setting.folder;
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

}  // namespace record
