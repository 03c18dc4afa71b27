#pragma once

// The preference store. Reads come from memory. Each change is written to SQLite's log at once, which
// outlives a crash of the program; waiting for the disk is left to a background thread. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.db";

    // A damaged database is set aside. Throws StartupError when none can be made.
    explicit Prefs(const std::filesystem::path& dataDir);
    ~Prefs();

    // A key that holds another type reads as the default.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    // An integer that gets counted on from: whatever is stored, it reads as one with room to do so.
    int GetCount(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Asks for the changes so far to be put on the disk itself, without waiting for it.
    void Save();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
