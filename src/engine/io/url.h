#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An http or https address, with no control characters.
bool IsWebAddress(std::string_view url);
// Opens an http or https address in the player's browser; anything else is logged and refused. A headless
// runtime only records the address.
bool OpenUrl(std::string_view url);
// What a headless runtime was asked to open, oldest first.
const std::vector<std::string>& OpenedUrls();

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace engine
