#pragma once
// An open surface on the headless back end, with the typed keys given and the trace kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "toolkit/event_log.h"
#include "toolkit/raster/pixel_buffer.h"

namespace testing_support {

class SurfaceTest : public ::testing::Test, public toolkit::EventLog {
protected:
    void SetUp() override;
    void TearDown() override;
    void record(const std::string& line, Moment) override {
        trace.push_back(line);
    }
    // What the pupil types from now on.
    void type(const std::string& keys) { keys_.replace(keys); }
    // How many pixels of the rectangle, corners included, hold `colour`.
    static int count_colour(int colour, int left, int top, int right, int bottom);

    std::vector<std::string> trace;

private:
    platform::TextKeys keys_;
    platform::HeadlessBackend backend_{keys_};
};

}  // namespace testing_support
