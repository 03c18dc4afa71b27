#pragma once

#include <string>
#include <string_view>

namespace reward {

// A repeating-key exclusive-or, and so its own inverse. It works on bytes, which for the ASCII of bodies and
// keys are the characters.
struct RedPacketMyLangUtil {
    static std::string Encrypt(std::string_view text, std::string_view key);
    static std::string Decrypt(std::string_view text, std::string_view key) { return Encrypt(text, key); }
};

}  // namespace reward
