/*
 * Holds the one listener that log_event looks up for each event, and writes text so that it stays
 * on one printable trace line.
 */
#include "toolkit/event_log.h"

#include <cstdio>

namespace toolkit {

namespace {
EventLog* listener = nullptr;
}

void set_event_log(EventLog* log) { listener = log; }
EventLog* event_log() { return listener; }

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 32 || byte > 126) {
            // Room for the backslash, the x, two hex digits and the terminator: a newline, byte
            // 10, becomes \x0A.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace toolkit
