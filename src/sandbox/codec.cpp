/*
 * Builds and reads the sandbox's wire formats: hex digests, signatures, scrambled Base64 bodies
 * and error report frames. Encoding makes Base64 first and then applies the key; decoding undoes
 * the two in reverse. Input that cannot be read gives nullopt, while a failed digest or random
 * call throws.
 */
#include "sandbox/codec.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace sandbox {
namespace {

using Digest = std::array<unsigned char, 16>;

constexpr size_t kShortFrameLimitBytes = 32768;

std::string Hex(const Digest& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Exclusive-or is its own inverse, so the same call both applies and removes the key. The check
// for an empty key also keeps the modulo from dividing by zero.
std::string Scramble(std::string text, std::string_view key) {
    if (key.empty()) return text;
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
    return text;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Digest digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return Hex(digest);
}

std::string RandomHex() {
    Digest bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes");
    return Hex(bytes);
}

std::string Signature(int64_t userId, std::string_view json, std::string_view timestamp,
                      std::string_view md5Key) {
    // The parts are joined with no separator, so both sides must use exactly this order and the
    // same JSON text, byte for byte.
    return Md5Hex(fmt::format("{}{}{}{}", userId, json, timestamp, md5Key));
}

std::string EncodeBody(std::string_view text, std::string_view key) {
    // Three bytes become four characters, rounded up, plus one for the terminator that the library
    // writes: 5 bytes reserve 9, and the resize then leaves 8.
    std::string plain(text), base64((text.size() + 2) / 3 * 4 + 1, '\0');
    base64.resize(EVP_EncodeBlock(Bytes(base64), Bytes(plain), static_cast<int>(plain.size())));
    return Scramble(std::move(base64), key);
}

std::optional<std::string> DecodeBody(std::string_view body, std::string_view key) {
    std::string base64 = Scramble(std::string(body), key), text(body.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(text), Bytes(base64), static_cast<int>(base64.size()));
    // The library counts padding as decoded bytes.
    const int padding = base64.ends_with("==") ? 2 : base64.ends_with('=') ? 1 : 0;
    // Bad input gives -1, which fails this test for any padding. "TQ==" decodes to 3 bytes, of
    // which 1 is left after the padding.
    if (size < padding) return std::nullopt;
    text.resize(size - padding);
    return text;
}

std::optional<std::string> UnframeReport(std::string_view frame) {
    const std::string zeros(4, '\0');
    if (frame.size() < kShortFrameLimitBytes) {
        if (!frame.ends_with(zeros)) return std::nullopt;
        return std::string(frame.substr(0, frame.size() - 4));
    }
    uint64_t header = 0;  // two zero bytes, then the frame's size
    // Reads the six bytes with the highest first: 00 00 00 00 80 00 gives 32768.
    for (unsigned char byte : frame.substr(0, 6)) header = header << 8 | byte;
    if (header != frame.size() || !frame.ends_with(zeros.substr(2))) return std::nullopt;
    // Drops the 6 header bytes and 2 closing zeros, so a frame of 40000 bytes carries 39992 of
    // text.
    return std::string(frame.substr(6, frame.size() - 8));
}

}  // namespace sandbox
