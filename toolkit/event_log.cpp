#include "toolkit/event_log.h"

#include <cstdio>

#include "toolkit/surface_setup.h"

namespace toolkit {

namespace {
EventLog* listener = nullptr;
}

void set_event_log(EventLog* log) { listener = log; }

void log_event(const std::string& line, EventLog::Moment moment) {
    if (listener) listener->record(line, moment, surface_pixels());
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 32 || byte > 126) {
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
