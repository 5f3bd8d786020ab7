// Generated questions: every question of the domain drawn once, answered by a pupil who reads
// only the numbers on the picture, right and with a slip; the picture's red regions through
// every frame; texts on the surface and clear of each other; the lesson's own eight questions
// of the question layout drawn again, pixel for pixel where their layouts say so.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "lesson/lesson_sequence.h"
#include "lesson/practice_sequence.h"
#include "lesson/practice_questions.h"
#include "screens/practice/ask_practice_question.h"
#include "screens/questions/question_layouts.h"
#include "support/answer_keys.h"
#include "support/screen_run.h"
#include "toolkit/backend.h"
#include "toolkit/event_log.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

namespace {

using toolkit::PixelBuffer;

// The picture's part of the surface: the box column, the cells and the ring, clear of the
// marks ("NO!" and "WRONG" are LIGHTRED too) and of the prompt strip. Each row's runs of
// LIGHTRED join the runs of the row above that they touch side by side (4-connected).
int red_regions(const PixelBuffer& surface) {
    constexpr int left = 0, top = 31, right = 299, bottom = 440;
    struct Run {
        int from, to, region;
    };
    std::vector<int> parent;
    const auto root = [&parent](int region) {
        while (parent[region] != region) region = parent[region] = parent[parent[region]];
        return region;
    };
    std::vector<Run> above, here;
    int regions = 0;
    for (int y = top; y <= bottom; ++y) {
        here.clear();
        const std::uint8_t* row = surface.pixels.data() + y * toolkit::surface_width;
        for (int x = left; x <= right; ++x) {
            // Most of a row is not red: skip to the next red pixel at once.
            const void* red = std::memchr(row + x, LIGHTRED, static_cast<std::size_t>(right + 1 - x));
            if (!red) break;
            x = static_cast<int>(static_cast<const std::uint8_t*>(red) - row);
            const int from = x;
            while (x < right && row[x + 1] == LIGHTRED) ++x;
            const int region = static_cast<int>(parent.size());
            parent.push_back(region);
            ++regions;
            for (const Run& run : above)
                if (run.from <= x && from <= run.to && root(run.region) != root(region)) {
                    parent[root(run.region)] = root(region);
                    --regions;
                }
            here.push_back({from, x, region});
        }
        std::swap(above, here);
    }
    return regions;
}

// A text as drawn: where, in which style and colour; and once measured, the box its glyphs
// cover.
struct DrawnText {
    int x = 0, y = 0;
    std::string text;
    int size = 1;
    int colour = WHITE;
    int left = 0, top = 0, right = -1, bottom = -1;
};

bool overlap(const DrawnText& a, int left, int top, int right, int bottom) {
    return a.left <= right && left <= a.right && a.top <= bottom && top <= a.bottom;
}

// What of the drawing matters to the texts: each text, each bar that clears (the prompt strip,
// the answer slot) and each clearing of the screen.
struct TextEvent {
    enum { text, bar, clear } kind;
    DrawnText drawn;  // a bar's rectangle is its box
};

// Follows the drawing: the texts now on the screen by place, and the prompt last printed.
class TextWatch : public toolkit::EventLog {
public:
    void record(const std::string& line, Moment) override {
        // Most events are lines and floods: skip them before reading any numbers.
        if (line.rfind("line", 0) == 0 || line.rfind("flood", 0) == 0 || line.rfind("rect", 0) == 0) return;
        std::istringstream words(line);
        std::string event;
        words >> event;
        if (event == "clearviewport") {
            shown.clear();
            events.push_back({TextEvent::clear, {}});
        }
        if (event == "setcolor") words >> colour_;
        if (event == "settextstyle") {
            int font, direction;
            words >> font >> direction >> size_;
        }
        if (event == "bar") {
            DrawnText box;
            words >> box.left >> box.top >> box.right >> box.bottom;
            events.push_back({TextEvent::bar, box});
        }
        if (event == "outtextxy") {
            DrawnText text;
            words >> text.x >> text.y;
            const auto quote = line.find('"');
            text.text = line.substr(quote + 1, line.size() - quote - 2);
            text.size = size_;
            text.colour = colour_;
            events.push_back({TextEvent::text, text});
            if (colour_ != BLACK) shown.push_back(text);
            if (text.x == 0 && text.y == 0 && colour_ != BLACK) prompt = text.text;
        }
    }

    std::vector<TextEvent> events;
    std::vector<DrawnText> shown;
    std::string prompt;

private:
    int colour_ = WHITE;
    int size_ = 1;
};

// The glyphs' extent from (0,0), measured once per style and text on the surface, opened for it.
std::array<int, 4> extent_of(const DrawnText& text) {
    static std::map<std::string, std::array<int, 4>> known;
    const auto key = std::to_string(text.size) + " " + text.text;
    if (const auto found = known.find(key); found != known.end()) return found->second;
    clearviewport();
    setcolor(WHITE);
    settextstyle(text.size == 7 || text.size == 14 ? SMALL_FONT : DEFAULT_FONT, HORIZ_DIR, text.size);
    outtextxy(100, 100, text.text.c_str());
    std::array<int, 4> extent{1000, 1000, -1000, -1000};
    const PixelBuffer& drawn = toolkit::surface_pixels();
    for (int y = 0; y < toolkit::surface_height; ++y)
        for (int x = 0; x < toolkit::surface_width; ++x)
            if (drawn.at(x, y) != BLACK)
                extent = {std::min(extent[0], x - 100), std::min(extent[1], y - 100),
                          std::max(extent[2], x - 100), std::max(extent[3], y - 100)};
    return known[key] = extent;
}

// Every text that falls off the surface or over a text still shown. A bar takes away the
// texts it covers; the same text drawn again in BLACK takes that one away (the O.K. flash, the
// pause line, a typed numerator).
std::vector<std::string> text_faults(const std::vector<TextEvent>& events) {
    std::vector<std::string> faults;
    std::vector<DrawnText> shown;
    for (const TextEvent& event : events) {
        if (event.kind == TextEvent::clear) shown.clear();
        const DrawnText& box = event.drawn;
        if (event.kind == TextEvent::bar)
            std::erase_if(shown, [&](const DrawnText& text) {
                return overlap(text, box.left, box.top, box.right, box.bottom);
            });
        if (event.kind != TextEvent::text) continue;
        if (box.colour == BLACK) {
            std::erase_if(shown, [&](const DrawnText& old) {
                return old.x == box.x && old.y == box.y && old.text == box.text;
            });
            continue;
        }
        DrawnText text = box;
        const auto extent = extent_of(text);
        text.left = text.x + extent[0];
        text.top = text.y + extent[1];
        text.right = text.x + extent[2];
        text.bottom = text.y + extent[3];
        const std::string where = "\"" + text.text + "\" at (" + std::to_string(text.x) + "," +
                                  std::to_string(text.y) + ")";
        if (text.left < 0 || text.top < 0 || text.right > 639 || text.bottom > 479)
            faults.push_back(where + " runs off the surface");
        for (const DrawnText& other : shown)
            if (overlap(other, text.left, text.top, text.right, text.bottom))
                faults.push_back(where + " lies over \"" + other.text + "\"");
        shown.push_back(text);
    }
    return faults;
}

// The numbers of the sum as the pupil reads them off the question layout's places.
struct ReadSum {
    int whole = -1, numerator = -1, denominator = -1, subtrahend_whole = -1, subtrahend_numerator = -1;
};

ReadSum read_picture(const std::vector<DrawnText>& shown) {
    ReadSum sum;
    auto at = [&](int x_from, int x_to, int y) {
        for (const DrawnText& text : shown)
            if (text.y == y && text.x >= x_from && text.x <= x_to) return std::stoi(text.text);
        return -1;
    };
    sum.whole = at(246, 250, 100);
    sum.numerator = at(286, 294, 98);
    sum.denominator = at(286, 294, 130);
    sum.subtrahend_whole = at(246, 250, 204);
    sum.subtrahend_numerator = at(286, 294, 202);
    return sum;
}

// Worked out as a pupil would, apart from the lesson's code: both in d-ths, subtracted.
struct Answers {
    std::vector<std::string> prompts;
    std::vector<std::string> stages;
};

Answers answers_for(const ReadSum& sum) {
    const int d = sum.denominator;
    const int left = (sum.whole * d + sum.numerator) - (sum.subtrahend_whole * d + sum.subtrahend_numerator);
    const int whole = left / d, part = left % d;
    Answers answers;
    const std::string over_d = "/" + std::to_string(d);
    answers.prompts = {"What is the numerator?",
                       "What is " + std::to_string(sum.numerator + d) + over_d + " - " +
                           std::to_string(sum.subtrahend_numerator) + over_d + "?",
                       "What is " + std::to_string(sum.whole - 1) + " - " +
                           std::to_string(sum.subtrahend_whole) + "?"};
    answers.stages = {std::to_string(sum.numerator + d), std::to_string(part) + over_d,
                      std::to_string(whole)};
    int common = 1;
    for (int divisor = 2; divisor <= part; ++divisor)
        if (part % divisor == 0 && d % divisor == 0) common = divisor;
    if (common > 1) {
        answers.prompts.push_back("What is your MIXED NUMBER in lowest terms?");
        answers.stages.push_back(std::to_string(whole) + " " + std::to_string(part / common) + "/" +
                                 std::to_string(d / common));
    }
    return answers;
}

// The pupil: reads the picture, answers each stage (wrong at `slip`, from 0; -1 for never),
// and counts the red regions at every frame, that is at every wait and read.
class PictureReadingPupil : public toolkit::Backend {
public:
    PictureReadingPupil(const TextWatch& watch, int slip) : watch_(watch), slip_(slip) {}

    std::string open(PixelBuffer& surface) override {
        surface_ = &surface;
        return {};
    }
    void close() override {}
    bool wait(int) override {
        count();
        return true;
    }
    std::optional<int> read_key() override {
        count();
        return 'k';
    }
    std::optional<std::string> read_line(int) override {
        count();
        // Each question starts by asking for the numerator: the sum is read off its picture.
        if (watch_.prompt == "What is the numerator?") {
            answers = answers_for(read_picture(watch_.shown));
            prompts_seen.clear();
        }
        // The stage is the one whose prompt this is; a prompt asked again is a second try,
        // answered right.
        const bool again = !prompts_seen.empty() && prompts_seen.back() == watch_.prompt;
        prompts_seen.push_back(watch_.prompt);
        const auto asked = std::find(answers.prompts.begin(), answers.prompts.end(), watch_.prompt);
        if (asked == answers.prompts.end()) return "?";
        const auto stage = static_cast<std::size_t>(asked - answers.prompts.begin());
        const std::string right = answers.stages[stage];
        return static_cast<int>(stage) == slip_ && !again ? right + "0" : right;
    }
    toolkit::Leaving why_left() const override { return toolkit::Leaving::not_left; }

    Answers answers;
    std::vector<std::string> prompts_seen;
    std::vector<int> regions;  // at every frame, in order

private:
    void count() { regions.push_back(red_regions(*surface_)); }

    const TextWatch& watch_;
    int slip_;
    PixelBuffer* surface_ = nullptr;
};

struct QuestionRun {
    Answers answers;
    std::vector<std::string> prompts_seen;
    std::vector<int> regions;
    std::vector<std::string> text_faults;
    std::vector<std::string> shown_right;  // the right answers the question showed, in turn
    bool marked_right = false;
};

QuestionRun ask(const MixedSubtraction& sum, int slip) {
    testing_support::reset_lesson_state();
    TextWatch watch;
    PictureReadingPupil pupil(watch, slip);
    toolkit::use_backend(&pupil);
    toolkit::set_event_log(&watch);
    toolkit::run_to_end([&sum] {
        initgraph(&graph_driver, &graph_mode, "");
        ask_practice_question(sum, lesson::question_layout(sum));
    });
    toolkit::set_event_log(nullptr);
    const bool marked_right = correct_count == 1;
    // Measured on the same surface once the question is over.
    const auto faults = text_faults(watch.events);
    closegraph();
    // Later tests in this process start from the program's state, as this one did.
    testing_support::reset_lesson_state();
    std::vector<std::string> shown_right;
    for (const TextEvent& event : watch.events)
        if (event.kind == TextEvent::text && event.drawn.colour == LIGHTCYAN && event.drawn.y == 0)
            shown_right.push_back(event.drawn.text);
    return {pupil.answers, pupil.prompts_seen, pupil.regions, faults, shown_right, marked_right};
}

std::string named(const MixedSubtraction& sum) { return problem_text(sum); }

TEST(PracticeQuestions, the_domain_is_every_borrowing_sum_that_fits_six_boxes) {
    const auto all = lesson::practice_questions();
    ASSERT_EQ(all.size(), 2200u);
    for (const MixedSubtraction& sum : all) {
        EXPECT_TRUE(1 <= sum.numerator && sum.numerator < sum.subtrahend_numerator &&
                    sum.subtrahend_numerator < sum.denominator && sum.denominator <= 12)
            << named(sum);
        EXPECT_TRUE(sum.subtrahend_whole >= 1 && sum.whole - 1 - sum.subtrahend_whole >= 1 && sum.whole <= 6)
            << named(sum);
    }
    auto sorted = all;
    std::sort(sorted.begin(), sorted.end(), [](const MixedSubtraction& a, const MixedSubtraction& b) {
        return named(a) < named(b);
    });
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(lesson::practice_questions({3, 3}).size(), 10u);
}

// Every question twice: answered right, and with a slip at one stage (the stage turns with
// the question, so that each stage is slipped at across the domain).
TEST(PracticeQuestions, every_question_reads_answers_and_keeps_its_picture_true) {
    int question_index = 0;
    for (const MixedSubtraction& sum : lesson::practice_questions()) {
        const int stages = has_simplified_answer(sum) ? 4 : 3;
        const int first = (sum.whole - 1) + sum.denominator + sum.numerator;
        const int last = (sum.whole - 1 - sum.subtrahend_whole) +
                         (sum.numerator + sum.denominator - sum.subtrahend_numerator);
        for (const int slip : {-1, question_index++ % stages}) {
            SCOPED_TRACE(named(sum) + (slip < 0 ? ", all right" : ", slip at stage " + std::to_string(slip + 1)));
            const QuestionRun run = ask(sum, slip);
            ASSERT_EQ(run.answers.stages.size(), static_cast<std::size_t>(stages));
            // Read while every earlier stage was right; after a slip the rest run by themselves.
            // A slipped mixed number "W f/d0" has the right whole and a fraction not equal: a
            // wrong reduction, taught and tried again (right) rather than shown.
            const bool tried_again = slip == 3;
            const std::size_t asked = slip < 0 || tried_again ? stages : slip + 1;
            std::vector<std::string> prompts(run.answers.prompts.begin(), run.answers.prompts.begin() + asked);
            if (tried_again) prompts.push_back(prompts.back());
            EXPECT_EQ(run.prompts_seen, prompts);
            EXPECT_EQ(run.marked_right, slip < 0);
            // After a slip, that stage's right answer and every later one, as worked out apart.
            const auto shown_from = run.answers.stages.begin() + (slip < 0 || tried_again ? stages : slip);
            EXPECT_EQ(run.shown_right, std::vector<std::string>(shown_from, run.answers.stages.end()));
            EXPECT_EQ(run.text_faults, std::vector<std::string>{});

            // One red region fewer at each erase step, and nothing else changes the count.
            ASSERT_FALSE(run.regions.empty());
            EXPECT_EQ(run.regions.front(), first);
            EXPECT_EQ(run.regions.back(), last);
            int steps = 0;
            for (std::size_t frame = 1; frame < run.regions.size(); ++frame) {
                const int change = run.regions[frame - 1] - run.regions[frame];
                EXPECT_TRUE(change == 0 || change == 1) << "frame " << frame << ": " << change;
                steps += change;
            }
            EXPECT_EQ(steps, sum.subtrahend_numerator + sum.subtrahend_whole);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Whole sets, as the programs run them: the pupil answers right from the picture alone.
TEST(PracticeQuestions, a_pupil_who_reads_the_picture_is_marked_right_at_every_question_of_a_set) {
    for (const std::uint32_t seed : {0u, 1u, 2u, 12345u, 4294967295u}) {
        testing_support::reset_lesson_state();
        TextWatch watch;
        PictureReadingPupil pupil(watch, -1);
        toolkit::use_backend(&pupil);
        toolkit::set_event_log(&watch);
        const int status = toolkit::run_to_end([seed] { lesson::run_practice({50, seed, {}}); });
        toolkit::set_event_log(nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(tried_count, 50) << "seed " << seed;
        EXPECT_EQ(correct_count, 50) << "seed " << seed;
    }
    testing_support::reset_lesson_state();
}

MixedSubtraction generated_now;
void ask_generated_now() {
    ask_practice_question(generated_now, lesson::question_layout(generated_now));
}

// The first differing pixel from row `top` down, or nothing.
::testing::AssertionResult same_pixels(const PixelBuffer& lesson, const PixelBuffer& generated, int top = 0) {
    for (int y = top; y < toolkit::surface_height; ++y)
        for (int x = 0; x < toolkit::surface_width; ++x)
            if (lesson.at(x, y) != generated.at(x, y))
                return ::testing::AssertionFailure() << "(" << x << "," << y << ") is colour "
                                                     << int(generated.at(x, y)) << ", the lesson's "
                                                     << int(lesson.at(x, y));
    return ::testing::AssertionSuccess();
}

// Each of the lesson's questions that stands on the question layout, generated again from its
// row's sum and answered right, looks as its own screen draws it where its layout says so.
TEST(PracticeQuestions, a_lesson_question_generated_again_looks_as_the_lesson_draws_it) {
    std::vector<int> on_the_layout;
    for (const lesson::LessonScreen& screen : lesson::lesson_screens()) {
        const LessonLayout* own = lesson_question_layout(screen.facts.question);
        if (!screen.sum || !own) continue;
        on_the_layout.push_back(screen.facts.question);
        const auto& question = testing_support::questions[screen.facts.question - 1];
        SCOPED_TRACE(question.name);
        ASSERT_EQ(question.routine, screen.routine);
        const std::string keys = testing_support::keys_for(question, -1);
        const auto lesson = testing_support::run_screen(screen.routine, keys);
        generated_now = *screen.sum;
        const auto generated = testing_support::run_screen(ask_generated_now, keys);
        ASSERT_EQ(generated.status, 0);
        // Practice asks for the mixed number "in lowest terms" in words of its own: from that
        // prompt on, the picture below the strip is the same.
        const int below_prompt = has_simplified_answer(*screen.sum) ? 31 : 0;
        if (own->matches_its_screen == ScreenLikeness::every_frame) {
            ASSERT_EQ(generated.frames.size(), lesson.frames.size());
            const std::size_t last_prompt = lesson.lines_starting("gets").back();
            for (auto at_lesson = lesson.frames.begin(), at_generated = generated.frames.begin();
                 at_lesson != lesson.frames.end(); ++at_lesson, ++at_generated)
                EXPECT_TRUE(same_pixels(at_lesson->second, at_generated->second,
                                        at_lesson->first >= last_prompt ? below_prompt : 0))
                    << "before trace line " << at_lesson->first;
            continue;
        }
        EXPECT_TRUE(same_pixels(lesson.frame_before("gets"), generated.frame_before("gets")))
            << "at the first prompt";
        // At the closing pause the last prompt still stands.
        const std::size_t closing = lesson.lines_starting("getch").size() - 1;
        EXPECT_TRUE(same_pixels(lesson.frame_before("getch", closing),
                                generated.frame_before("getch", generated.lines_starting("getch").size() - 1),
                                below_prompt))
            << "at the closing pause";
    }
    EXPECT_EQ(on_the_layout, (std::vector<int>{1, 2, 3, 6, 7, 8, 9, 10}));
    testing_support::reset_lesson_state();
}

}  // namespace
