/*
 * Loads the secrets from a JSON file into a map once, answers reads from the map, and rewrites the
 * whole file when a secret is set or removed.
 */
#include "engine/io/secret_store.h"

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/runtime.h"

namespace engine {

FileSecretStore::FileSecretStore(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) {
    if (std::error_code ignored; !std::filesystem::exists(file_, ignored)) return;
    try {
        secrets_ = FromJson<decltype(secrets_)>(ReadFile(file_).value_or(""));
    } catch (const JsonError&) {
        // Moved away, so that the next Set does not overwrite it; the store starts empty.
        SetAside(file_);
    }
}

std::string FileSecretStore::Get(const std::string& key) const {
    const auto found = secrets_.find(key);
    return found == secrets_.end() ? std::string() : found->second;
}

void FileSecretStore::Set(const std::string& key, const std::string& secret) {
    secrets_[key] = secret;
    ReplaceFile(file_, ToJson(secrets_));
}

void FileSecretStore::Delete(const std::string& key) {
    // Deleting an absent key leaves the file untouched.
    if (secrets_.erase(key) > 0) ReplaceFile(file_, ToJson(secrets_));
}

SecretStore& Secrets() {
    static constinit PerRun<FileSecretStore> store{[] { return FileSecretStore(Rt().dataDir()); }};
    return *store;
}

}  // namespace engine
