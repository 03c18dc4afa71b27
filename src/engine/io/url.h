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
// Hands a web address to the opener program as its only argument, with no shell between. False for any other
// address, or when the opener cannot be run; a browser that the opener then fails to find goes unnoticed, as
// nothing waits for the page.
bool OpenWith(std::string_view url, const std::string& opener);

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace engine
