/*
 * Stores each record as a line of text: the JSON is XORed with a repeating key and then
 * Base64-coded, and reading undoes the two steps in reverse order. Both directions share
 * Conversion, which is its own inverse, so a record reads back only under the key it was written
 * with.
 */
#include "framework/util/json_text_util.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/io/crypto.h"
#include "framework/config/app_config.h"

namespace framework {

bool JsonTextUtil::WriteData(const Path& path, std::string_view json) {
    if (path.empty() || json.empty() || !engine::AppendLine(path, EncryptNew(json, Key()) + "\n"))
        return false;
    engine::LogInfo("===========Save data success. textPath:" + path.string());
    return true;
}

bool JsonTextUtil::Replace(const Path& path, const std::vector<std::string>& jsons) {
    std::string content;
    for (const std::string& json : jsons) content += EncryptNew(json, Key()) + "\n\n";
    return engine::ReplaceFile(path, content);
}

bool JsonTextUtil::IsHas(const Path& path) {
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
}

void JsonTextUtil::DeleteText(const std::vector<Path>& paths) {
    for (const Path& path : paths) engine::RemoveFile(path);
}

bool JsonTextUtil::ReadLines(const Path& path, const std::function<void(const std::string&)>& take) {
    const std::optional<std::string> content = engine::ReadFile(path);
    // A missing file is read as empty text, so take is not called; only the return value tells it
    // from an empty file.
    std::istringstream lines(content.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The try sits inside the loop, so a failure in decoding or in take costs one record and
        // not the rest.
        try {
            if (!line.empty()) take(DecryptNew(line, Key()));
        } catch (const std::exception& error) {
            engine::LogError("Skipped a torn record of " + path.string() + ": " + error.what());
        }
    }
    return content.has_value();
}

std::string JsonTextUtil::EncryptNew(std::string_view text, std::string_view key) {
    return engine::Base64Encode(Conversion(std::string(text), key));
}

std::string JsonTextUtil::DecryptNew(std::string base64, std::string_view key) {
    // ReadText passes in the whole file, line ends included.
    std::erase_if(base64, [](char c) { return c == '\n' || c == '\r'; });
    std::optional<std::string> bytes = engine::Base64Decode(base64);
    if (!bytes) throw std::runtime_error("not Base64");
    return Conversion(std::move(*bytes), key);
}

std::string JsonTextUtil::Conversion(std::string bytes, std::string_view key) {
    // An empty key leaves the bytes unchanged and must not reach the modulo.
    for (size_t i = 0; i < bytes.size() && !key.empty(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

const std::string& JsonTextUtil::Key() {
    return AppConfig::Instance().recordKey;
}

}  // namespace framework
