#include "reward/windows_ab/strategy_a/localization_manager.h"

#include <sstream>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/native.h"
#include "engine/io/prefs.h"
#include "framework/config/app_config.h"
#include "reward/core/net/lang_util.h"

namespace reward {

using framework::ReplaceAll;

namespace {

using Manager = Red1LanguageLocalizationManager;

constexpr const char* kNotFound = "String not found!";

Manager::Language DeviceLanguage() {
    if (framework::AppConfig::lang() == "cn") return Manager::kChinese;
    const std::string& locale = Rt().native().device().locale;
    if (locale.starts_with("ja")) return Manager::kJapanese;
    if (locale.starts_with("pt")) return Manager::kPortuguese;
    return locale.starts_with("ko") ? Manager::kKorean : Manager::kDefault;
}

// Where the quote that opens the text is closed; npos when it isn't a quoted field.
size_t ClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return text.npos;
    size_t quote = text.find('"', 1);
    while (quote != text.npos && text.substr(quote).starts_with("\"\"")) quote = text.find('"', quote + 2);
    return quote;
}

}  // namespace

std::string Manager::GetString(const std::string& key) {
    const std::string scrambled = engine::Base64Decode(paipai).value_or("");
    return ReplaceAll(Lookup(key), "*",
                      RedPacketMyLangUtil::Decrypt(scrambled, framework::AppConfig::Instance().textKey));
}

std::string Manager::GetString(const std::string& key, std::string_view XXX, std::string_view YYY) {
    return ReplaceAll(ReplaceAll(Lookup(key), "XXX", XXX), "YYY", YYY);
}

std::string Manager::Lookup(const std::string& key) {
    if (!localization) LoadLocalization();
    const auto found = localization->find(key);
    return found == localization->end() ? kNotFound : found->second;
}

void Manager::LoadLocalization() {
    LoadLocalization(engine::ReadAssetText("Configs/Localization").value_or(""));
}

void Manager::LoadLocalization(const std::string& table) {
    localization.emplace();
    currentLanguage = DeviceLanguage();
    Rt().prefs().SetInt("currentLanguage", currentLanguage);

    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> fields = SplitCsvLine(line);
        const size_t column = currentLanguage + 1;
        if (column >= fields.size() || !localization->emplace(fields[0], fields[column]).second) {
            LogError("Skipped a short or repeated line of the localisation table: " + fields[0]);
        }
    }
}

std::vector<std::string> Manager::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    while (!line.empty()) {
        const size_t quote = ClosingQuote(line);
        const size_t end = quote != line.npos ? quote + 1 : std::min(line.find(','), line.size());
        fields.emplace_back(quote != line.npos ? line.substr(1, quote - 1) : line.substr(0, end));
        line.remove_prefix(end);
        if (line.starts_with(',')) line.remove_prefix(1);
    }
    return fields;
}

std::string Localized(const std::string& key) {
    Manager* manager = Manager::GetInstance();
    return manager ? manager->GetString(key) : kNotFound;
}

}  // namespace reward
