#pragma once
// The web page back end: the surface on the page's canvas, keys and taps from the page.
// Every wait and read suspends the lesson code until a promise of the page settles (the page
// idles meanwhile); none settles before the pupil has started the lesson on the page's cover.
// Only keys pressed while the lesson asks for one count: the page drops the others, and a
// held key gives one key at a pause.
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
    // Waits and reads always go on: the pupil leaves by closing the page, which ends all.
    toolkit::Leaving why_left() const override { return toolkit::Leaving::not_left; }

    // Tells the page that the lesson is over, with its score (`correct` of `tried`
    // questions) and a way to start it again.
    void say_lesson_ended(int correct, int tried);
    // The seed of the practice set the page asks for instead of the lesson (its address says
    // ?practice, or its "More practice" button was pressed), or none.
    std::optional<std::uint32_t> practice_seed() const;

private:
    // Shows the surface on the canvas, with the caret at `caret_x` when given.
    void show(std::optional<int> caret_x = std::nullopt);

    toolkit::PixelBuffer* surface_ = nullptr;
    BrowserFrame frame_;
};

}  // namespace platform
