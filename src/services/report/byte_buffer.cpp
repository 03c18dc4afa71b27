#include "services/report/byte_buffer.h"

namespace services {

void ByteBuffer::Put(std::string_view bytes) {
    if (position_ > Length()) bytes_.resize(position_);
    bytes_.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
}

void ByteBuffer::PutShort(uint16_t value) {
    Put(std::string{static_cast<char>(value >> 8), static_cast<char>(value)});
}

void ByteBuffer::Get(std::span<char> target) {
    if (HasRemaining()) position_ += bytes_.copy(target.data(), target.size(), position_);
}

void ByteBuffer::Clear() {
    bytes_.clear();
    Flip();
}

void ByteBuffer::Compact() {
    bytes_.erase(0, position_);
    Flip();
}

}  // namespace services
