#pragma once

// Where tokens are kept, apart from the preferences. A phone would put its key chain behind this interface.

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Empty when there is none.
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& secret) = 0;
    virtual void Delete(const std::string& key) = 0;
};

// One file that only its owner can read.
class FileSecretStore : public SecretStore {
public:
    static constexpr const char* kFileName = "secrets.json";

    explicit FileSecretStore(const std::filesystem::path& dataDir);

    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& secret) override;
    void Delete(const std::string& key) override;

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> secrets_;
};

// The store of this run.
SecretStore& Secrets();

}  // namespace engine
