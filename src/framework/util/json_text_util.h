#pragma once

// Record files: each record is a line of JSON, scrambled with the app configuration's recordKey and in
// Base64, followed by an empty line. That stops a casual reader, not a determined one.

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json.h"

namespace framework {

class JsonTextUtil {
public:
    using Path = std::filesystem::path;

    // Appends a record; false when it could not be written.
    static bool WriteData(const Path& path, std::string_view json);
    template <class T>
    static bool Add(const Path& path, const T& record) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return WriteData(path, record);
        } else {
            return WriteData(path, engine::ToJson(record));
        }
    }
    // Makes these records the whole file, atomically.
    static bool Replace(const Path& path, const std::vector<std::string>& jsons);
    static bool IsHas(const Path& path);
    static void DeleteText(const std::vector<Path>& paths);

    // The file's one record; none when the file is missing. Throws when it is damaged.
    template <class T>
    static std::optional<T> ReadText(const Path& path) {
        std::optional<std::string> text = engine::ReadFile(path);
        if (!text) return std::nullopt;
        return engine::FromJson<T>(DecryptNew(*text, Key()));
    }
    // None when the file is missing. A torn line is logged and skipped.
    template <class T>
    static std::optional<std::vector<T>> ReadTextToArray(const Path& path) {
        std::vector<T> records;
        const auto take = [&](const std::string& json) { records.push_back(engine::FromJson<T>(json)); };
        return ReadLines(path, take) ? std::optional(std::move(records)) : std::nullopt;
    }

    static std::string EncryptNew(std::string_view text, std::string_view key);
    static std::string DecryptNew(std::string base64, std::string_view key);  // throws when it is not Base64
    static std::string Conversion(std::string bytes, std::string_view key);

private:
    static const std::string& Key();
    static bool ReadLines(const Path& path, const std::function<void(const std::string& json)>& take);
};

}  // namespace framework
