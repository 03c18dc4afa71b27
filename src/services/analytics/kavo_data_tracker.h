#pragma once

// The tracker of our own event server. On a sampled share of devices it appends each event to a file and,
// once a log-in report has succeeded, uploads that file as a batch: every interval, when the pool is full and
// on going to the background. Events leave the file only when the server has taken them, so an outage or a
// crash loses none, though a lost answer can deliver some twice.

#include <map>

#include "engine/io/http.h"
#include "framework/singletons/singletons.h"
#include "services/analytics/data_tracker.h"
#include "services/analytics/event_records.h"

namespace services {

class KavoDataTracker : public framework::SingletonComponent<KavoDataTracker>, public DataTracker {
public:
    static constexpr const char* kEventBatchFile = "eventBatch.json";
    static constexpr const char* kEventBatchConfigFile = "eventBatchConfig.json";

    // The load-time hook.
    static void StartUp();
    // For start-up and focus events, which have a switch of their own.
    static void trackBase(const std::string& eventName, const EventParams* parameters = nullptr);

    // With no address nothing is sent; events are kept for a later run that has one.
    void InitSeverUrl(std::string url) { severUrl = std::move(url); }

    void login() override;
    void trackEvent(const std::string& eventName, const std::string& label, const EventParams* parameters,
                    const EventParams* atadInfoParameters) override;

protected:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnFocus(bool focused) override;

private:
    void track(const std::string& eventName, const EventParams* parameters,
               const EventParams* atadInfoParameters);
    void trackBatchTrack(bool isReLogin);
    bool MaySendLogin() const;

    engine::Routine SendLogin();
    engine::Routine SendBatch();
    engine::HttpRequest Post(const char* path, std::string body) const;
    bool TakeAnswer(const engine::HttpResponse& response,
                    const std::function<void(const engine::Json&)>& handler);
    void LoadCachedSettings();
    void ApplySettings(const ConfigAuthData& settings);
    void MergeEventKeys(const EventKeys& keys);

    std::string severUrl;
    LoginData allUserInfo;
    bool IsTrackInit = false;
    bool shouldTrack = false;
    bool loginSuccess = false;
    double timeNextSendSync = 0;
    int intervalTime = 30;
    int poolSize = 30;
    int curSize = 0;
    std::optional<std::map<std::string, EventKey>> dynamicEventKeys;

    std::optional<double> lastLoginTime_;
    bool loginPostponed_ = false;
    bool batchInFlight_ = false;
};

}  // namespace services
