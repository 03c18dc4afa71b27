/*
 * Wraps libcrypto for digests, Base64 and random ids. Digests and ids pass through the same
 * 16-byte block and hexadecimal printing, and both Base64 directions go through Convert, which
 * writes into a string that the caller has already sized. Failure to hash or to get random bytes
 * throws, while malformed Base64 gives none.
 */
#include "engine/io/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

using Block = std::array<unsigned char, 16>;

std::string Hex(const Block& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Returns how many bytes the conversion wrote, or -1.
int Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view in,
            std::string& out) {
    return convert(reinterpret_cast<unsigned char*>(out.data()),
                   reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Block digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return Hex(digest);
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the terminating zero that
    // EVP_EncodeBlock writes. Four bytes need 8 + 1, and the resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(Convert(EVP_EncodeBlock, bytes, text)));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    // libcrypto would pass blanks at the ends and padding in the middle, and counts padding as data.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet on, which may only be nothing, one
    // or two equals signs.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (Convert(EVP_DecodeBlock, text, bytes) < 0) return std::nullopt;
    // "TWE=" decodes to three bytes, and removing one for the padding leaves "Ma".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string NewGuid() {
    Block bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no random bytes are available");
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
    std::string text = Hex(bytes);
    // From the back, so that each insertion leaves the positions still to come unchanged.
    for (const size_t at : {20, 16, 12, 8}) text.insert(at, 1, '-');
    return text;
}

}  // namespace engine
