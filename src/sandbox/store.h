// The sandbox's files: tables read from the assets, accounts kept in the data folder.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace sandbox {

using Json = nlohmann::ordered_json;

// These throw when the file cannot be read, or is not JSON.
std::string ReadFile(const std::filesystem::path& file);
Json ReadJson(const std::filesystem::path& file);

// One member for each JSON file of the folder, named without its extension.
Json ReadTables(const std::filesystem::path& folder);

// {"lastId": N, "accounts": {id: account}}. An unreadable file is set aside.
Json LoadLedger(const std::filesystem::path& file);
void SaveLedger(const std::filesystem::path& file, const Json& ledger);

}  // namespace sandbox
