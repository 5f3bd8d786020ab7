#pragma once
// A back end with no screen: keys come as bytes from a source of them, waits take no time
// (their lengths are added up as the run's virtual time).
#include <cstdio>
#include <string>
#include <utility>

#include "toolkit/backend.h"

namespace platform {

// The bytes typed, one at a time; EOF once there are no more.
class KeyBytes {
public:
    virtual ~KeyBytes() = default;
    virtual int take() = 0;
    // The byte that take() would give, left to it.
    virtual int peek() = 0;
};

// From a C stream, such as standard input. Not from std::cin: the C++ streams' set-up, every
// facet of the standard library's locale built, took some 0.05 ms of each replay.
class FileKeys : public KeyBytes {
public:
    explicit FileKeys(std::FILE* file) : file_(file) {}
    int take() override { return std::getc(file_); }
    int peek() override { return std::ungetc(std::getc(file_), file_); }

private:
    std::FILE* file_;
};

// From text given in full.
class TextKeys : public KeyBytes {
public:
    explicit TextKeys(std::string text = "") : text_(std::move(text)) {}
    // The keys from now on.
    void replace(std::string text) {
        text_ = std::move(text);
        next_ = 0;
    }
    int take() override { return next_ < text_.size() ? static_cast<unsigned char>(text_[next_++]) : EOF; }
    int peek() override { return next_ < text_.size() ? static_cast<unsigned char>(text_[next_]) : EOF; }

private:
    std::string text_;
    std::size_t next_ = 0;
};

class HeadlessBackend : public toolkit::Backend {
public:
    explicit HeadlessBackend(KeyBytes& keys) : keys_(keys) {}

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
    KeyBytes& keys_;
    toolkit::PixelBuffer* surface_ = nullptr;
    toolkit::Leaving left_ = toolkit::Leaving::not_left;
    long long waited_ms_ = 0;
};

}  // namespace platform
