#include "sandbox/sandbox.h"

#include <deque>
#include <mutex>

#include "sandbox/codec.h"
#include "sandbox/faults.h"
#include "sandbox/http_listener.h"
#include "sandbox/pages.h"
#include "sandbox/reward_server.h"

namespace sandbox {
namespace {

constexpr size_t kHistoryLength = 500;
constexpr const char* kConfigPath = "/config";
constexpr const char* kHeadPicturePath = "/head.png";
constexpr const char* kEventLoginPath = "/report/login";
constexpr const char* kEventBatchPath = "/report/batch/event";
constexpr const char* kErrorPath = "/MusicError";
// As deep as the client's reader goes; writing out deeper text would overflow a connection thread's stack.
constexpr int kDeepestJson = 128;

template <class T>
void Remember(std::deque<T>& history, T item) {
    history.push_back(std::move(item));
    if (history.size() > kHistoryLength) history.pop_front();
}

bool IsRewardPath(const std::string& path) {
    return path != kConfigPath && path != kHeadPicturePath && path != kEventLoginPath &&
           path != kEventBatchPath && path != kErrorPath;
}

std::string PathOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme != url.npos) url.remove_prefix(std::min(url.find('/', scheme + 3), url.size()));
    return std::string(url.substr(0, url.find('?')));
}

// Counts brackets outside strings; what is not JSON at all is left to the parser.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestJson) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Json ParsePatch(std::string_view text) {
    return text.empty() ? Json::object() : Json::parse(text);
}

}  // namespace

class Sandbox::Server {
public:
    explicit Server(Settings given)
        : settings(std::move(given)),
          tables(ReadTables(settings.assetsDir / "Sandbox")),
          configPatch(ParsePatch(settings.configPatch)),
          listener(std::make_unique<HttpListener>()),
          url(listener->url()),
          rewards(settings, tables, url + kHeadPicturePath) {
        listener->Start([this](const HttpRequest& request) { return Serve(request); });
    }

    ~Server() {
        faults.Clear();
        listener.reset();
    }

    const Settings settings;
    Faults faults;
    std::mutex mutex;  // guards all that follows
    Json tables, configPatch;
    Rewrite rewrite;
    std::unique_ptr<HttpListener> listener;
    const std::string url;
    RewardServer rewards;
    std::deque<Request> requests;
    std::deque<std::string> events, errorReports;

private:
    HttpReply Serve(const HttpRequest& request) {
        if (std::optional<HttpReply> page = ServePage(request.path)) return *page;
        const bool isReward = IsRewardPath(request.path);
        std::optional<std::string> text = request.body;
        if (isReward) text = DecodeBody(request.body, settings.secretKey + request.header("timestamp"));
        if (request.path == kErrorPath) text = UnframeReport(request.body);
        // Before anything is parsed or remembered. An error report is plain text, kept as it stands.
        if (request.path != kErrorPath && text && NestsTooDeeply(*text)) return {400};

        // In this order, so that a request that a test can see has already met its fault.
        const std::optional<Fault> fault = faults.Meet(request.path);
        std::unique_lock lock(mutex);
        // A batch is large, and its events are remembered one by one, so only the latest keeps its body.
        for (Request& earlier : requests) {
            if (request.path == kEventBatchPath && earlier.path == kEventBatchPath)
                std::string().swap(earlier.body);
        }
        Remember(requests, {request.path, text.value_or("")});
        lock.unlock();
        if (fault && fault->kind == Fault::Kind::Stall) faults.Hold(request.path);
        if (fault && !(isReward && fault->kind == Fault::Kind::Refuse)) return Misbehave(*fault, isReward);
        if (!text) return {400};

        lock.lock();
        try {
            std::string reply = isReward ? AnswerReward(request, *text, fault.has_value()).dump()
                                         : AnswerPlain(request.path, *text);
            if (rewrite) reply = rewrite(request.path, std::move(reply));
            return isReward ? Seal(reply) : HttpReply{200, reply};
        } catch (const HttpError& error) {
            return {error.status};
        } catch (const Json::exception& error) {
            return {400, error.what()};
        } catch (const std::exception& error) {
            return {500, error.what()};
        }
    }

    HttpReply Misbehave(const Fault& fault, bool isReward) const {
        switch (fault.kind) {
            case Fault::Kind::Refuse:
                return {403};
            case Fault::Kind::Stall:
                return {503};
            case Fault::Kind::Garble: {
                HttpReply reply = Seal("");
                reply.body = "\xff\xfe{garbled";
                return reply;
            }
            case Fault::Kind::Reply:
                return isReward ? Seal(fault.body) : HttpReply{200, fault.body};
            case Fault::Kind::Fail:
                break;
        }
        return {500};
    }

    HttpReply Seal(const std::string& text) const {
        const std::string timestamp = std::to_string(settings.nowMs());
        return {200, EncodeBody(text, settings.secretKey + timestamp), {{"servertimestamp", timestamp}}};
    }

    Json AnswerReward(const HttpRequest& request, const std::string& text, bool mustRefuse) {
        Json body = Json::parse(text);
        const std::string sign =
            Signature(body.at("userID"), text, request.header("timestamp"), settings.kavoMd5Key);
        if (request.header("sign") != sign) throw HttpError{403};
        return rewards.Answer({request.path, request.header("deviceudid"), request.header("token"),
                               std::move(body), mustRefuse});
    }

    std::string AnswerPlain(const std::string& path, const std::string& text) {
        if (path == kConfigPath) return Config().dump();
        if (path == kHeadPicturePath) return ReadFile(settings.assetsDir / "Sandbox/head.png");
        if (path == kEventLoginPath) return tables.at("events").dump();
        if (path == kErrorPath) {
            Remember(errorReports, text);
            return "";
        }
        const Json batch = Json::parse(text);
        for (const Json& event : batch.at("batchTrackData")) Remember(events, event.dump());
        return Json{{"data", tables.at("events").value("data", Json::array())}}.dump();
    }

    Json Config() const {
        Json document = ReadJson(settings.assetsDir / "Configs/GameConfig/GameConfig.json");
        for (Json& row : document.at("configs")) {
            row.merge_patch(tables.at("config"));
            row["redPacketConfig"]["redPacketServerUrl"] = Json::array({url});
            row["redPacketConfig"]["logoutUrl"] = url + kCancellationPage;
            row.merge_patch(configPatch);
        }
        return document;
    }
};

Sandbox::Sandbox(Settings settings) : server_(std::make_unique<Server>(std::move(settings))) {}

Sandbox::~Sandbox() = default;

std::string Sandbox::configUrl() const {
    return server_->url + kConfigPath + "?version={0}&time={1}";
}

std::string Sandbox::eventServerUrl() const {
    return server_->url;
}

std::string Sandbox::errorServerUrl() const {
    return server_->url;
}

std::string Sandbox::rewardServerUrl() const {
    return server_->url;
}

std::string Sandbox::userAgreementUrl() const {
    return server_->url + kUserAgreementPage;
}

std::string Sandbox::privacyPolicyUrl() const {
    return server_->url + kPrivacyPolicyPage;
}

void Sandbox::SetConfigPatch(std::string_view mergePatch) {
    std::lock_guard lock(server_->mutex);
    server_->configPatch = ParsePatch(mergePatch);
}

void Sandbox::Refuse(std::string suffix, Repeat repeat) {
    server_->faults.Add({Fault::Kind::Refuse, std::move(suffix), repeat});
}

void Sandbox::Fail(std::string suffix, Repeat repeat) {
    server_->faults.Add({Fault::Kind::Fail, std::move(suffix), repeat});
}

void Sandbox::Garble(std::string suffix, Repeat repeat) {
    server_->faults.Add({Fault::Kind::Garble, std::move(suffix), repeat});
}

void Sandbox::Stall(std::string suffix) {
    server_->faults.Add({Fault::Kind::Stall, std::move(suffix), Repeat::UntilCleared});
}

void Sandbox::Reply(std::string suffix, std::string body, Repeat repeat) {
    server_->faults.Add({Fault::Kind::Reply, std::move(suffix), repeat, std::move(body)});
}

void Sandbox::Tamper(Rewrite rewrite) {
    std::lock_guard lock(server_->mutex);
    server_->rewrite = std::move(rewrite);
}

void Sandbox::ClearFaults() {
    Tamper({});
    server_->faults.Clear();
}

bool Sandbox::IsStalling(std::string_view url) const {
    return url.starts_with(server_->url + "/") && server_->faults.IsStalling(PathOf(url));
}

std::vector<Request> Sandbox::requests(std::string_view suffix) const {
    std::lock_guard lock(server_->mutex);
    std::vector<Request> found;
    for (const Request& request : server_->requests) {
        if (request.path.ends_with(suffix)) found.push_back(request);
    }
    return found;
}

std::vector<std::string> Sandbox::events() const {
    std::lock_guard lock(server_->mutex);
    return {server_->events.begin(), server_->events.end()};
}

std::vector<std::string> Sandbox::errorReports() const {
    std::lock_guard lock(server_->mutex);
    return {server_->errorReports.begin(), server_->errorReports.end()};
}

std::string Sandbox::account() const {
    std::lock_guard lock(server_->mutex);
    return server_->rewards.latestAccount().dump();
}

int64_t Sandbox::balance() const {
    const Json latest = Json::parse(account());
    if (latest.is_null()) return 0;
    if (LetterOf(latest) == 'F') return latest.value("currentTicket", 0);
    return std::llround(latest.value(LetterOf(latest) == 'A' ? "sumCash" : "currentMoney", 0.0) *
                        kTicketsPerYuan);
}

void Sandbox::PatchAccount(std::string_view mergePatch) {
    std::lock_guard lock(server_->mutex);
    server_->rewards.PatchLatestAccount(ParsePatch(mergePatch));
}

std::string Sandbox::table(std::string_view name) const {
    std::lock_guard lock(server_->mutex);
    return server_->tables.at(std::string(name)).dump();
}

void Sandbox::PatchTable(std::string_view name, std::string_view mergePatch) {
    std::lock_guard lock(server_->mutex);
    server_->tables.at(std::string(name)).merge_patch(ParsePatch(mergePatch));
}

}  // namespace sandbox
