/*
 * Runs a lesson from a source of bytes without real pauses: waits only add up, and a read that
 * finds no byte left marks the input as ended.
 */
#include "platform/headless_backend.h"

#include "platform/line_editor.h"

namespace platform {

std::string HeadlessBackend::open(toolkit::PixelBuffer& surface) {
    surface_ = &surface;
    return {};
}

bool HeadlessBackend::wait(int milliseconds) {
    waited_ms_ += milliseconds;
    return true;
}

std::optional<int> HeadlessBackend::read_key() {
    const int byte = keys_.take();
    if (byte == EOF) {
        left_ = toolkit::Leaving::input_ended;
        return std::nullopt;
    }
    return byte;
}

std::optional<std::string> HeadlessBackend::read_line(int column) {
    LineEditor editor(*surface_, column);
    bool any_byte = false;
    for (int byte = keys_.take(); byte != EOF; byte = keys_.take()) {
        any_byte = true;
        if (byte == '\n') return editor.text();
        if (byte == '\r') {
            // Takes the "\n" of "\r\n" too, or the next read would get an empty answer.
            if (keys_.peek() == '\n') keys_.take();
            return editor.text();
        }
        if (byte == 8 || byte == 127)
            editor.erase_last();
        else
            editor.type(static_cast<char>(byte));
    }
    // Input that stops after "12" still answers "12"; only the next call, finding no byte, reports
    // the end.
    if (!any_byte) {
        left_ = toolkit::Leaving::input_ended;
        return std::nullopt;
    }
    return editor.text();
}

}  // namespace platform
