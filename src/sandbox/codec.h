// The servers' side of the wire formats. Written apart from the client's, so each checks the other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

std::string Md5Hex(std::string_view bytes);
std::string RandomHex();  // 32 digits

std::string Signature(int64_t userId, std::string_view json, std::string_view timestamp,
                      std::string_view md5Key);

// Base64, then exclusive-or with the repeating key.
std::string EncodeBody(std::string_view text, std::string_view key);
std::optional<std::string> DecodeBody(std::string_view body, std::string_view key);

// The text inside an error report's short or long frame.
std::optional<std::string> UnframeReport(std::string_view frame);

}  // namespace sandbox
