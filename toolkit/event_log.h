#pragma once
// A listener told of every operation the lesson performs, one trace line each, in order.
#include <string>

#include "toolkit/pixel_buffer.h"

namespace toolkit {

class EventLog {
public:
    // What the surface is about to do right after the event: the frame a listener may keep.
    enum class Moment { drawing, blocking, closing };

    virtual ~EventLog() = default;
    // `surface` is what the pupil sees at this moment.
    virtual void record(const std::string& line, Moment, const PixelBuffer& surface) = 0;
};

// The listener in force, or none; the caller keeps it alive.
void set_event_log(EventLog*);
void log_event(const std::string& line, EventLog::Moment = EventLog::Moment::drawing);

// `text` in double quotes, with \", \\ and \xHH for a quote, a backslash and other bytes.
std::string quoted(const std::string& text);

}  // namespace toolkit
