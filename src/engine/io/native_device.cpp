// What the engine itself knows of the device, without any plug-in.

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/native.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr const char* kDeviceIdFile = "device-id";

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// A file and not a preference, so that it outlives a reset of the preferences.
std::string LoadDeviceId() {
    const auto file = Rt().dataDir() / kDeviceIdFile;
    // Made even when an id is already kept, because its length is the measure for the kept one.
    const std::string fresh = Md5Hex(NewGuid());
    if (auto kept = ReadFile(file)) {
        // Only lower-case hex digits of the right length pass. An id with a newline at its end is
        // one character too long, so it is set aside and replaced.
        if (kept->size() == fresh.size() &&
            kept->find_first_not_of("0123456789abcdef") == std::string::npos) {
            return *kept;
        }
        SetAside(file);
    }
    ReplaceFile(file, fresh);
    return fresh;
}

std::string PreferredLocale() {
    // SDL returns the whole list as one allocation, so a single SDL_free releases it. Only the
    // first, most preferred entry is used: "zh" with "TW" gives "zh_TW", and "en" without a
    // country stays "en".
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

}  // namespace

DeviceFacts& Native::device() {
    // Gathered on the first call and then kept, so a correction made through the returned
    // reference holds for later callers.
    if (!device_) {
        utsname system{};
        uname(&system);
        // The host's name often holds its owner's, and these facts are sent to servers.
        device_ = DeviceFacts{.model = fmt::format("PC ({})", system.machine),
                              .name = "desktop",
                              .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                              .uniqueId = LoadDeviceId(),
                              .locale = PreferredLocale()};
    }
    return *device_;
}

SystemLanguage Native::systemLanguage() {
    const std::string& locale = device().locale;
    // These three must be tested before the general "zh" prefix, which would also match them.
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO")
        return SystemLanguage::ChineseTraditional;
    if (locale.starts_with("zh")) return SystemLanguage::ChineseSimplified;
    return locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Unknown;
}

bool Native::HasNetwork() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // Only the flags are read, since an entry may come without an address.
        found = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

std::string Native::ClipboardText() const {
    // Without a window the text lives in a member, so what SetClipboardText stores can be read
    // back without SDL.
    if (Rt().options().headless) return headlessClipboard_;
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Native::SetClipboardText(const std::string& text) {
    if (Rt().options().headless) {
        headlessClipboard_ = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

}  // namespace engine
