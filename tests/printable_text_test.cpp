// A file name in a message, shown so that a terminal obeys none of it: its control characters
// and bytes that are no UTF-8 as escapes, everything else as it is.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/printable_text.h"

TEST(PrintableText, control_characters_and_stray_bytes_are_escaped_and_the_rest_kept) {
    const std::pair<std::string, std::string> cases[] = {
        {"/srv/class/ann.csv", "/srv/class/ann.csv"},
        {"Zoë – 3/4 ✓.csv", "Zoë – 3/4 ✓.csv"},
        // a name that would clear the screen and retitle the window
        {"a\x1b[2J\x1b]0;x\x07.csv", "a\\x1b[2J\\x1b]0;x\\x07.csv"},
        {"tab\there\nnew\rline", "tab\\there\\nnew\\rline"},
        {std::string("nul\0.csv", 8), "nul\\x00.csv"},
        {"del\x7f", "del\\x7f"},
        {"c1 \u009b2J", "c1 \\u009b2J"},         // CSI as one character
        {"raw \x9b" "2J", "raw \\x9b2J"},          // CSI as a byte that is no UTF-8
        {"cut \xc3", "cut \\xc3"},                 // a character cut short
        {"\xc3\xa9\xe9t\xc3\xa9", "é\\xe9té"},     // Latin-1 between UTF-8
        {"back\\x1b", "back\\\\x1b"},              // text that looks like an escape
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(toolkit::printable(text), shown);
    }
}
