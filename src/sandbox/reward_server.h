// The reward server above the wire: who is asking, and what the answer is. Not thread-safe.
//
// A request works on a copy of the account, which replaces the stored one only once the answer is
// complete, so a refused or malformed request changes nothing.
#pragma once

#include <optional>
#include <string>

#include "sandbox/player.h"
#include "sandbox/sandbox.h"

namespace sandbox {

struct RewardRequest {
    std::string path, device, token;
    Json body;
    bool mustRefuse = false;
};

// Thrown for a request that gets an error status in place of a reply.
struct HttpError {
    int status;
};

class RewardServer {
public:
    // `tables` must outlive the server.
    RewardServer(const Settings& settings, const Json& tables, std::string headPictureUrl);

    Json Answer(const RewardRequest& request);

    Json latestAccount() const;
    void PatchLatestAccount(const Json& patch);

private:
    Json Register(const RewardRequest& request);
    Json Bind(Player player, const RewardRequest& request);
    Json Run(const Json& account, const std::string& path, const RewardRequest& request);

    const Json* FindAccount(const Json& fields) const;
    const Json* Authenticate(const RewardRequest& request) const;
    Player NewPlayer(const std::string& letter, const std::string& device);
    // `featuresOf` names a second letter whose table fills the gaps in the account's own.
    Json TableFor(char letter, char featuresOf) const;
    Player Load(const Json& account, char featuresOf = 0) const;
    void Store(Player& player);

    const Settings& settings_;
    const Json& tables_;
    const std::string headPictureUrl_;
    const std::filesystem::path ledgerFile_;
    Json ledger_;
    Json firstAccountPatch_ = Json::object();
};

}  // namespace sandbox
