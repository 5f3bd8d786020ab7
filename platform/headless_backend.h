#pragma once
// A back end with no screen: keys come as bytes from a stream, waits take no time (their
// lengths are added up as the run's virtual time).
#include <istream>

#include "toolkit/backend.h"

namespace platform {

class HeadlessBackend : public toolkit::Backend {
public:
    explicit HeadlessBackend(std::istream& keys) : keys_(keys) {}

    std::string open(toolkit::PixelBuffer& surface) override;
    void close() override {}
    bool wait(int milliseconds) override;
    std::optional<int> read_key() override;
    // Bytes up to "\n", "\r" or "\r\n"; 8 and 127 delete; a last line without a newline counts.
    std::optional<std::string> read_line(int column) override;
    toolkit::Leaving why_left() const override { return left_; }
    // The time the waits so far would have taken.
    long long waited_ms() const { return waited_ms_; }

private:
    std::istream& keys_;
    toolkit::PixelBuffer* surface_ = nullptr;
    toolkit::Leaving left_ = toolkit::Leaving::not_left;
    long long waited_ms_ = 0;
};

}  // namespace platform
