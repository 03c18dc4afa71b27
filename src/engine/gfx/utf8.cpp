/*
 * Converts between UTF-8 bytes and code points, one code at a time in both directions.
 */
#include <bit>

#include "engine/gfx/text_layout.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD, kLast = 0x10FFFF;
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops at the first byte that does not continue the sequence, which is then decoded
        // afresh. E4 B8 AD gives 4, 0x138 and then 0x4E2D.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        codes += missing > 0 || length == 1 || length > 4 || code > kLast ? kReplacement : code;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        const int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast keeps the low byte, so the shifted constant supplies the lead marks C0, E0 or
        // F0.
        bytes += static_cast<char>(more == 0 ? code : 0xFF80 >> more | code >> 6 * more);
        for (int i = more - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace engine
