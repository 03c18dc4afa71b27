#pragma once

// Texts by key from the packaged table "Localization": comma-separated, the key first, then one column for
// each language.

#include <map>
#include <optional>

#include "reward/core/prelude.h"

namespace reward {

class Red1LanguageLocalizationManager
    : public framework::GlobalObjectSingleton<Red1LanguageLocalizationManager> {
public:
    enum Language { kDefault, kChinese, kJapanese, kPortuguese, kKorean };

    // Every "*" stands for the embedded text.
    std::string GetString(const std::string& key);
    std::string GetString(const std::string& key, std::string_view XXX, std::string_view YYY = "YYY");
    int GetCurrentLanguage() const { return currentLanguage; }

    void LoadLocalization();
    void LoadLocalization(const std::string& table);
    // A quoted field may hold commas; its doubled quotes stay doubled.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    // Base64 of the text, scrambled with the app configuration's textKey.
    std::string paipai;
    BIND_FIELDS(Component, paipai)

private:
    std::string Lookup(const std::string& key);

    std::optional<std::map<std::string, std::string>> localization;
    int currentLanguage = kDefault;
};

// The key's text in the device's language.
std::string Localized(const std::string& key);

}  // namespace reward
