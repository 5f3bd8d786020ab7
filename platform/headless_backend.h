#pragma once
// A back end with no screen: keys come as bytes from a stream, waits take no time.
#include <istream>

#include "toolkit/backend.h"

namespace platform {

class HeadlessBackend : public toolkit::Backend {
public:
    explicit HeadlessBackend(std::istream& keys) : keys_(keys) {}

    std::string open(toolkit::PixelBuffer& surface) override;
    void close() override {}
    bool wait(int) override { return true; }
    std::optional<int> read_key() override;
    // Bytes up to "\n", "\r" or "\r\n"; 8 and 127 delete; a last line without a newline counts.
    std::optional<std::string> read_line(int column) override;

private:
    std::istream& keys_;
    toolkit::PixelBuffer* surface_ = nullptr;
};

}  // namespace platform
