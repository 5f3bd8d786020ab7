#pragma once
// A file a program makes for its user (the class report), written so that nobody else can
// have it land elsewhere and a failure never leaves half of it.
#include <string>
#include <string_view>

namespace record {

// Writes `text` to `path`, or says why not (the error's words). A plain file, or a name that
// is free, is made whole under a new name of its own beside it (mode 0600, never through a
// link, never another's file) that then takes its place; so a reader never sees half of it,
// and a link planted under any name there changes nothing. What is no plain file, a device or
// a named pipe (/dev/stdout on a terminal or a pipe), is written to as it is, and so is the
// file that a link of the user's own or root's leads to (/dev/stdout into a file), where the
// user meant the report to go. A link of another account's is refused.
std::string write_output_file(const std::string& path, std::string_view text);

}  // namespace record
