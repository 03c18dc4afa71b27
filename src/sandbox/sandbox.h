// The local stand-in for the game's servers: remote configuration, reward server, event and error
// endpoints. It speaks real HTTP on a free loopback port and deals in play money only.
//
// Every operation may be called from any thread. JSON crosses this interface as text; an operation
// that is given malformed JSON throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

struct Settings {
    std::filesystem::path dataDir;    // accounts are kept in its "sandbox" folder
    std::filesystem::path assetsDir;  // holds Sandbox/ and Configs/
    std::string kavoMd5Key;
    std::string secretKey;
    uint64_t seed = 0;
    std::function<int64_t()> nowMs;  // the game's clock; called from the server's threads
    std::string configPatch;         // optional JSON merge patch for the configuration row
};

struct Request {
    std::string path;
    std::string body;  // decoded; empty for all but the latest batch of events
};

enum class Repeat { Once, UntilCleared };

class Sandbox {
public:
    // Listens when it returns. Throws if a data file is unreadable or no port is free.
    explicit Sandbox(Settings settings);
    ~Sandbox();

    std::string configUrl() const;  // a template with {0} and {1}
    std::string eventServerUrl() const;
    std::string errorServerUrl() const;
    std::string rewardServerUrl() const;
    // Short pages for the game's links; the remote configuration names the one for cancelling an account.
    std::string userAgreementUrl() const;
    std::string privacyPolicyUrl() const;

    // Replaces Settings::configPatch.
    void SetConfigPatch(std::string_view mergePatch);

    // Faults. Each applies to the requests whose path ends in `suffix` (the empty text: all), and
    // such a request changes no state. Of several faults that match, the latest wins.
    void Refuse(std::string suffix, Repeat repeat = Repeat::UntilCleared);  // the protocol's own "no"
    void Fail(std::string suffix, Repeat repeat = Repeat::UntilCleared);    // HTTP 500
    void Garble(std::string suffix, Repeat repeat = Repeat::UntilCleared);  // undecodable bytes
    void Stall(std::string suffix);  // held until ClearFaults(), then ended with HTTP 503
    // `body` is the plain reply; on a reward path it is encoded like any other.
    void Reply(std::string suffix, std::string body, Repeat repeat = Repeat::UntilCleared);
    // Passes every sound reply, as plain text, through `rewrite` until ClearFaults(). Unlike the faults
    // above, the request has had its effect. The calls come from the server's threads, one at a time.
    using Rewrite = std::function<std::string(const std::string& path, std::string reply)>;
    void Tamper(Rewrite rewrite);
    void ClearFaults();
    // Whether a request for this address is, or would be, held.
    bool IsStalling(std::string_view url) const;

    // What arrived, oldest first. Only the latest few hundred of each kind are kept.
    std::vector<Request> requests(std::string_view suffix = {}) const;
    std::vector<std::string> events() const;        // one JSON object for each accepted event
    std::vector<std::string> errorReports() const;  // the text of each accepted report, unframed

    // The account of the player who registered last ("null" and 0 before anyone has). The fields
    // are listed in docs/servers.md.
    std::string account() const;
    int64_t balance() const;  // in tickets, 10000 to the yuan, under every letter
    // Before anyone has registered, the patch is kept for the first account made.
    void PatchAccount(std::string_view mergePatch);

    // The tables are the files of assets/Sandbox, named without the extension ("strategy_f").
    std::string table(std::string_view name) const;
    void PatchTable(std::string_view name, std::string_view mergePatch);

private:
    class Server;
    std::unique_ptr<Server> server_;
};

}  // namespace sandbox
