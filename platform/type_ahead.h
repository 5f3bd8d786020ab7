#pragma once
// Keys pressed while the lesson is busy, kept in order as a console's type-ahead keeps them.
// A full queue drops further keys, as a full console buffer did.
#include <cstddef>
#include <deque>
#include <optional>

namespace platform {

class TypeAhead {
public:
    static constexpr std::size_t capacity = 16;

    void push(int code) {
        if (keys_.size() < capacity) keys_.push_back(code);
    }
    std::optional<int> pop() {
        if (keys_.empty()) return std::nullopt;
        const int code = keys_.front();
        keys_.pop_front();
        return code;
    }

private:
    std::deque<int> keys_;
};

}  // namespace platform
