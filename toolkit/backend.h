#pragma once
// What the lesson needs of a platform: show the surface, wait, read a key, read a line, close.
// The surface owns this seam; each back end in platform/ (desktop window, headless replay)
// implements it and nothing more.
#include <optional>
#include <string>

#include "toolkit/raster/pixel_buffer.h"

namespace toolkit {

// How the pupil left through the back end, as a wait or read reported it.
// page_closed: the web page was closed, reloaded or left for another.
enum class Leaving { not_left, window_closed, signal, input_ended, page_closed };

class Backend {
public:
    virtual ~Backend() = default;
    // Shows `surface` from now on. Returns an empty string, or why it cannot be shown.
    virtual std::string open(PixelBuffer& surface) = 0;
    virtual void close() = 0;
    // Waits `milliseconds` while the surface stays shown; false when the pupil has left.
    virtual bool wait(int milliseconds) = 0;
    // The code of the next key press (27 ESC, 13 Enter, 0 for keys with no character),
    // or nothing when the pupil has left or the input has ended.
    virtual std::optional<int> read_key() = 0;
    // One typed line, echoed on the surface from text `column` of row 1 while it is typed,
    // or nothing when the pupil has left or the input has ended.
    virtual std::optional<std::string> read_line(int column) = 0;
    // Why a wait or read last reported that the pupil has left; not_left while none has.
    virtual Leaving why_left() const = 0;
};

}  // namespace toolkit
