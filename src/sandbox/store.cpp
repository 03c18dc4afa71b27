/*
 * Reads the sandbox's JSON files and replaces the account ledger as a whole. ReadJson builds on
 * ReadFile, and both ReadTables and LoadLedger build on ReadJson. A bad table stops the caller
 * with an exception, whereas a bad ledger is renamed and a new one begun. Nothing here takes a
 * lock, so saves of the same ledger must not overlap.
 */
#include "sandbox/store.h"

#include <fstream>
#include <sstream>

namespace sandbox {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json ReadJson(const fs::path& file) {
    Json json = Json::parse(ReadFile(file), nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
    return json;
}

Json ReadTables(const fs::path& folder) {
    Json tables = Json::object();
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".json") tables[file.stem().string()] = ReadJson(file);
    }
    return tables;
}

Json LoadLedger(const fs::path& file) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) {
        try {
            Json ledger = ReadJson(file);
            const Json& lastId = ledger.at("lastId");
            // The upper bound leaves room for one more id within 32 bits.
            if (lastId.is_number_integer() && lastId < INT32_MAX && ledger.at("accounts").is_object())
                return ledger;
        } catch (const std::exception&) {
            // Handled like a file of the wrong shape.
        }
        fs::rename(file, fs::path(file) += ".unreadable", ignored);
    }
    return {{"lastId", 10000}, {"accounts", Json::object()}};
}

void SaveLedger(const fs::path& file, const Json& ledger) {
    // The accounts hold the players' tokens.
    fs::create_directories(file.parent_path());
    fs::permissions(file.parent_path(), fs::perms::owner_all);
    // Written beside the ledger and then renamed over it, so a failed write leaves the previous
    // ledger in place.
    const fs::path sibling = fs::path(file) += ".new";
    std::ofstream out(sibling, std::ios::binary);
    out << ledger.dump(1);
    out.close();
    // Checked after close(), since buffered text may fail to reach the disk only then.
    if (!out) throw std::runtime_error("cannot write " + sibling.string());
    fs::rename(sibling, file);
}

}  // namespace sandbox
