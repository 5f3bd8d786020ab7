#pragma once
// Text from outside, a file name most often, as a message shows it: a terminal would obey its
// control characters (clear the teacher's screen, retitle the window), so they are written as
// escapes instead.
#include <string>
#include <string_view>

namespace toolkit {

// `text` with each control character and each byte that is no UTF-8 written as an escape:
// "\n", "\t", "\r", "\x1b" for a C0 control, DEL or a stray byte, "\u009b" for a C1 control;
// a backslash as "\\", so that an escape is never mistaken for text that looks like one.
std::string printable(std::string_view text);

}  // namespace toolkit
