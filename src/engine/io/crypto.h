#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
// None unless the text is padded Base64 and nothing else.
std::optional<std::string> Base64Decode(std::string_view text);

// A random id in lower case, grouped 8-4-4-4-12. It does not follow the run's seed.
std::string NewGuid();

}  // namespace engine
