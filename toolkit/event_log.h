#pragma once
// A listener told of every operation the lesson performs, one trace line each, in order. One
// that keeps frames is given the surface by whoever sets it up (toolkit::surface_pixels()):
// the log itself never reaches for it.
#include <string>

namespace toolkit {

class EventLog {
public:
    // What the surface is about to do right after the event: the frame a listener may keep.
    enum class Moment { drawing, blocking, closing };

    virtual ~EventLog() = default;
    // At this moment the surface holds what the pupil sees.
    virtual void record(const std::string& line, Moment) = 0;
    // False when the lines go nowhere: `record` then gets an empty one, and no time goes to
    // writing out every drawing call's numbers.
    virtual bool wants_lines() const { return true; }
};

// The listener in force, or none; the caller keeps it alive.
void set_event_log(EventLog*);
EventLog* event_log();

// Tells the listener in force of an event; `make_line()` gives its trace line, and is called
// only when the listener wants it.
template <typename MakeLine>
void log_event(MakeLine&& make_line, EventLog::Moment moment = EventLog::Moment::drawing) {
    EventLog* log = event_log();
    if (!log) return;
    log->record(log->wants_lines() ? std::string(make_line()) : std::string(), moment);
}

// `text` in double quotes, with \", \\ and \xHH for a quote, a backslash and other bytes.
std::string quoted(const std::string& text);

}  // namespace toolkit
