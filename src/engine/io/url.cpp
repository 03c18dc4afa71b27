#include "engine/io/url.h"

#include <SDL.h>
#include <curl/curl.h>

#include <algorithm>

#include "engine/runtime.h"

namespace engine {
namespace {

constinit PerRun<std::vector<std::string>> openedUrls;

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string text(url);
    const bool web =
        SDL_strncasecmp(text.c_str(), "http://", 7) == 0 || SDL_strncasecmp(text.c_str(), "https://", 8) == 0;
    return web && std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

bool OpenUrl(std::string_view url) {
    const std::string address(url);
    if (!IsWebAddress(address)) {
        LogWarning("Not a web address: " + address);
        return false;
    }
    if (Rt().options().headless) {
        openedUrls->push_back(address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("Cannot open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& OpenedUrls() {
    return *openedUrls;
}

std::string UrlEncode(std::string_view text) {
    // To curl a length of 0 means "up to the terminator".
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace engine
