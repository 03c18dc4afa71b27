#pragma once

// Files and folders made here are owner-only, and missing folders are made on the way. An operation that
// fails logs why and returns false.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// None when the file is missing or cannot be read; logs nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Writes a sibling and renames it, so that a reader finds the old content or the new, never a mix.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);
bool AppendToFile(const std::filesystem::path& file, std::string_view content);
// Appends the text and a line feed. A last line that a crash cut short is ended first, so it spoils no other.
bool AppendLine(const std::filesystem::path& file, std::string_view line);
// True also when there was no such file.
bool RemoveFile(const std::filesystem::path& file);
// Renames an unreadable file to NAME.damaged (then NAME.damaged-2, ...).
bool SetAside(const std::filesystem::path& file);

// Throws StartupError when the folder cannot be made or written to.
void PrepareDataDir(const std::filesystem::path& dir);

// The packaged file at a path such as "Sounds/merge" with that extension. None when it is missing, or when
// the path leads out of the assets.
std::optional<std::filesystem::path> FindAsset(std::string_view path, std::string_view extension);
// A packaged text such as "Configs/AppConfig"; tries .json, .txt and .csv.
std::optional<std::string> ReadAssetText(std::string_view path);

}  // namespace engine
