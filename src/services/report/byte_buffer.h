#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace services {

// A growing stream of bytes with one position for reading and writing.
class ByteBuffer {
public:
    explicit ByteBuffer(size_t capacity = 0) { bytes_.reserve(capacity); }

    void Put(std::string_view bytes);
    void PutShort(uint16_t value);  // high byte first
    // Fills as much of the target as the stream has left.
    void Get(std::span<char> target);

    // Writing beyond the end fills the gap with zeros.
    void SetPosition(size_t position) { position_ = position; }
    void Flip() { position_ = 0; }
    void Clear();
    // Keeps only the unread bytes, and moves to their start.
    void Compact();

    size_t Position() const { return position_; }
    size_t Length() const { return bytes_.size(); }
    size_t Remaining() const { return HasRemaining() ? Length() - position_ : 0; }
    bool HasRemaining() const { return position_ < Length(); }

private:
    std::string bytes_;
    size_t position_ = 0;
};

}  // namespace services
