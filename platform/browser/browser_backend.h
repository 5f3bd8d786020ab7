#pragma once
// The web page back end: the surface on the page's canvas, keys and taps from the page.
// Every wait and read suspends the lesson code until a promise of the page settles (the page
// idles meanwhile); none settles before the pupil has started the lesson on the page's cover.
// Only keys pressed while the lesson asks for one count: the page drops the others, and a
// held key gives one key at a pause. A page that is closed or left ends every wait and read
// as the pupil leaving, so that the record can still write the run's end.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/browser/browser_frame.h"
#include "toolkit/backend.h"

namespace platform {

class BrowserBackend : public toolkit::Backend {
public:
    std::string open(toolkit::PixelBuffer& surface) override;
    void close() override;
    // Page time: a hidden page's waits resume when it is shown again.
    bool wait(int milliseconds) override;
    std::optional<int> read_key() override;
    std::optional<std::string> read_line(int column) override;
    // page_closed once the page was closed or left; not_left before (ESC is the lesson's own).
    toolkit::Leaving why_left() const override { return left_; }
    // The time the waits so far asked for, as the replay tool counts it.
    long long waited_ms() const { return waited_ms_; }

    // Tells the page that the lesson is over with `status`, with its score (`correct` of
    // `tried` questions) and a way to start it again.
    void say_lesson_ended(int status, int correct, int tried);
    // The seed of the practice set the page asks for instead of the lesson (its address says
    // ?practice, or its "More practice" button was pressed), or none.
    std::optional<std::uint32_t> practice_seed() const;
    // Whether the page asks for the check-up instead of the lesson (its address says
    // ?check-up).
    bool check_up_asked() const;

private:
    // Shows the surface on the canvas, with the caret at `caret_x` when given.
    void show(std::optional<int> caret_x = std::nullopt);

    toolkit::PixelBuffer* surface_ = nullptr;
    BrowserFrame frame_;
    toolkit::Leaving left_ = toolkit::Leaving::not_left;
    long long waited_ms_ = 0;
};

}  // namespace platform
