#include "sandbox/reward_server.h"

#include <algorithm>
#include <sstream>

#include "sandbox/codec.h"
#include "sandbox/strategy.h"

namespace sandbox {
namespace {

constexpr std::string_view kLetters = "ABCDEF";
constexpr const char* kRefusalTip = "服务器拒绝了请求";
constexpr int kAppleLogin = 1;
constexpr int kGamePassRefused = 2;

// "//f/wechat/cash" and "c/wechat/cash" are one route: the account's letter decides the rules.
std::string RoutePath(const std::string& path) {
    std::istringstream segments(path);
    std::string route;
    for (std::string segment; std::getline(segments, segment, '/');) {
        const bool isPrefix = route.empty() && (segment == "new" || segment.size() == 1);
        if (!segment.empty() && !isPrefix) route += (route.empty() ? "" : "/") + segment;
    }
    return route;
}

struct FoundRoute {
    Route route;
    char owner;
};

// A letter's own routes come first, then the shared ones, then those it borrows from other letters.
FoundRoute FindRoute(char letter, std::string_view path) {
    const auto find = [&](const std::vector<Route>& routes) {
        const auto found = std::ranges::find(routes, path, &Route::path);
        return found == routes.end() ? std::nullopt : std::optional(*found);
    };
    if (const auto route = find(StrategyOf(letter).routes)) return {*route, letter};
    if (const auto route = find(SharedRoutes())) return {*route, letter};
    for (char other : kLetters) {
        if (const auto route = find(StrategyOf(other).routes)) return {*route, other};
    }
    throw HttpError{404};
}

Json Verdict(No no, const std::optional<Refusal>& refusal) {
    const std::string tip = refusal ? refusal->tip : "";
    switch (no) {
        case No::Result:
            return {{"result", !refusal}, {"tip", tip}};
        case No::GamePass:
            return {{"result", refusal ? kGamePassRefused : 1}};
        case No::IsCash:
            return {{"isCash", !refusal}, {"TIP", tip}};
        case No::Tips:
            break;
    }
    return refusal ? Json{{"TIPS", tip}} : Json::object();
}

// The letter that the player has, if the client supports it; else the last one that it declares.
std::string ChooseLetter(const Json& request) {
    std::string chosen;
    for (const std::string letter : request.at("supportUserType")) {
        if (letter.size() != 1 || kLetters.find(letter) == kLetters.npos) continue;
        if (letter == request.value("userType", "")) return letter;
        chosen = letter;
    }
    return chosen;
}

// Any authorization code is good, and the same code is the same person.
std::string Identity(const std::string& code) {
    return "sandbox-" + Md5Hex(code);
}

void RefreshAccount(Player& player) {
    StrategyOf(LetterOf(player.account)).refresh(player);
    RefreshShared(player);
}

}  // namespace

RewardServer::RewardServer(const Settings& settings, const Json& tables, std::string headPictureUrl)
    : settings_(settings),
      tables_(tables),
      headPictureUrl_(std::move(headPictureUrl)),
      ledgerFile_(settings.dataDir / "sandbox" / "accounts.json"),
      ledger_(LoadLedger(ledgerFile_)) {}

Json RewardServer::Answer(const RewardRequest& request) {
    const std::string path = RoutePath(request.path);
    if (path == "register") return Register(request);

    const Json* account = Authenticate(request);
    // Strategy A's panel may log in without having registered, and so without knowing its id.
    if (!account && path == "login/v2") {
        account = FindAccount({{"device", request.device}, {"userType", "A"}});
        if (!account) return Run(NewPlayer("A", request.device).account, path, request);
    }
    if (!account) throw HttpError{401};
    if (path == "bind/wechat") return Bind(Load(*account), request);
    return Run(*account, path, request);
}

Json RewardServer::Register(const RewardRequest& request) {
    const std::string letter = ChooseLetter(request.body);
    if (request.mustRefuse) return {{"failTips", kRefusalTip}};
    if (letter.empty()) return {{"failTips", "请更新到最新版本"}};

    const std::string code = request.body.value("code", "");
    const bool isApple = request.body.value("loginType", 0) == kAppleLogin;
    const char* identityField = isApple ? "sub" : "openId";

    const Json* known = Authenticate(request);
    // A client that asks for another letter gets a separate account, and can come back to this one.
    if (known && known->at("userType") != letter) known = nullptr;
    if (!known && !code.empty()) known = FindAccount({{identityField, Identity(code)}, {"userType", letter}});
    if (!known) known = FindAccount({{"device", request.device}, {"userType", letter}});

    Player player = known ? Load(*known) : NewPlayer(letter, request.device);
    if (!code.empty()) {
        player.account[identityField] = Identity(code);
        player.account["nickName"] = player.rule("boundNickName");
    }
    // The port differs from run to run, so the picture's address is not kept.
    const bool needsPicture =
        !player.account.value("openId", "").empty() && !player.account.contains("bindIcon");
    ledger_["latestId"] = player.Count("id");
    Store(player);

    Json entity = PublicAccount(player);
    if (needsPicture) entity["bindIcon"] = headPictureUrl_;
    Json reply = {{"indulgeState", player.Flag("indulgeState")},
                  {"userType", player.account.at("userType")},
                  {"userEntity", entity.dump()},
                  {"cashPage", CashPage(player)},
                  {"adTips", player.account.value("adTips", "")}};
    reply.update(player.table.at("register"));
    return reply;
}

Json RewardServer::Bind(Player player, const RewardRequest& request) {
    const std::string code = request.body.value("code", "");
    if (request.mustRefuse || code.empty()) return Verdict(No::Tips, Refusal{kRefusalTip});

    const Json* earlier =
        FindAccount({{"openId", Identity(code)}, {"userType", player.account.at("userType")}});
    Player bound = earlier ? Load(*earlier) : player;
    // The client registers again under the bound account's id, with the token that it holds now.
    bound.account["token"] = request.token;
    bound.account["openId"] = Identity(code);
    bound.account["nickName"] = bound.rule("boundNickName");
    Store(bound);
    return {{"bindIcon", headPictureUrl_}, {"oldUserId", bound.Count("id")}, {"openId", Identity(code)}};
}

Json RewardServer::Run(const Json& account, const std::string& path, const RewardRequest& request) {
    const auto [route, owner] = FindRoute(LetterOf(account), path);
    Player player = Load(account, owner);
    const Json before = player.account;
    Json reply = Json::object();
    std::optional<Refusal> refusal;
    try {
        Require(!request.mustRefuse, kRefusalTip);
        if (Json own = route.handle(player, request.body); own.is_object()) reply = std::move(own);
    } catch (const Refusal& thrown) {
        refusal = thrown;
        player.account = before;
    }
    Store(player);

    reply.update(Verdict(route.no, refusal));
    if (refusal && route.no == No::Tips) return reply;
    if (const std::string echo(route.echo); !echo.empty()) reply[echo] = request.body.value(echo, 0);
    std::istringstream fields{std::string(route.fields)};
    for (std::string field; fields >> field;) {
        if (player.account.contains(field)) reply[field] = player.account[field];
    }
    return reply;
}

const Json* RewardServer::FindAccount(const Json& fields) const {
    for (const Json& account : ledger_.at("accounts")) {
        bool matches = true;
        for (const auto& [key, value] : fields.items()) {
            matches = matches && account.contains(key) && account[key] == value;
        }
        if (matches) return &account;
    }
    return nullptr;
}

// Strategy A's account carries no token, so its device vouches for it.
const Json* RewardServer::Authenticate(const RewardRequest& request) const {
    const Json& id = request.body.at("userID");
    const Json* account = FindAccount({{"id", id}, {"token", request.token}});
    return account ? account : FindAccount({{"id", id}, {"userType", "A"}, {"device", request.device}});
}

Player RewardServer::NewPlayer(const std::string& letter, const std::string& device) {
    const int64_t id = ledger_.at("lastId").get<int64_t>() + 1;
    ledger_["lastId"] = id;
    ledger_["latestId"] = id;
    const Json patch = std::exchange(firstAccountPatch_, Json::object());
    Json account = {{"id", id},
                    {"userType", patch.value("userType", letter)},
                    {"token", RandomHex()},
                    {"device", device}};
    Player player(account, TableFor(LetterOf(account), 0), settings_.nowMs(), settings_.seed);
    player.CatchUp();
    player.account.merge_patch(player.table.at("account"));
    player.account.merge_patch(patch);
    return player;
}

Json RewardServer::TableFor(char letter, char featuresOf) const {
    Json table = tables_.at("common");
    for (char each : {featuresOf, letter}) {
        if (each)
            table.merge_patch(tables_.at(std::string("strategy_") + static_cast<char>(std::tolower(each))));
    }
    return table;
}

Player RewardServer::Load(const Json& account, char featuresOf) const {
    Player player(account, TableFor(LetterOf(account), featuresOf), settings_.nowMs(), settings_.seed);
    player.CatchUp();
    RefreshAccount(player);
    return player;
}

void RewardServer::Store(Player& player) {
    RefreshAccount(player);
    Json ledger = ledger_;
    const std::string key = std::to_string(player.Count("id"));
    if (player.Flag("closed")) {
        ledger["accounts"].erase(key);
    } else {
        ledger["accounts"][key] = player.account;
    }
    SaveLedger(ledgerFile_, ledger);
    ledger_ = std::move(ledger);
}

Json RewardServer::latestAccount() const {
    const Json* account = FindAccount({{"id", ledger_.value("latestId", 0)}});
    return account ? *account : Json();
}

void RewardServer::PatchLatestAccount(const Json& patch) {
    Json account = latestAccount();
    if (account.is_null()) return firstAccountPatch_.merge_patch(patch);
    Player player = Load(account);
    player.account.merge_patch(patch);
    Store(player);
}

}  // namespace sandbox
