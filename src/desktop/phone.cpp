/*
 * Sets up the pretended phone: it reads the settings, then registers the system, log-in and
 * analytics plug-ins with the runtime. Methods without an effect of their own are made by
 * DefineRecorded and leave a line of text in one bounded list, which Calls filters. The Phone
 * instance holds the state that the plug-ins share, namely the settings, the browser function and
 * the state listener, and it tells that listener when the window gets the focus back.
 */
#include "desktop/phone.h"

#include <fmt/format.h>

#include "desktop/login_plugins.h"
#include "desktop/system_plugins.h"
#include "engine/io/url.h"
#include "services/bridge/plugin_names.h"

namespace desktop {
namespace {

namespace plugins = services::plugins;

// In the order of Answer, as VisitAnswer converts between index and enum value by casts: "cancel"
// is at 2, which is Answer::Cancel.
constexpr std::string_view kAnswerNames[] = {"succeed", "refuse", "cancel", "absent"};

// Serves both reading and writing by way of a name. When writing, the name comes from the table
// and is sure to be found; when reading, an unknown one throws an error that lists the choices.
void VisitAnswer(engine::JsonFields& field, const char* key, Answer& answer) {
    std::string name(kAnswerNames[static_cast<int>(answer)]);
    field(key, name);
    const auto* found = std::ranges::find(kAnswerNames, name);
    if (found == std::end(kAnswerNames)) {
        throw engine::JsonError(fmt::format("{}: expected one of {}", key, fmt::join(kAnswerNames, ", ")));
    }
    if (field.reading()) answer = static_cast<Answer>(found - kAnswerNames);
}

void RegisterAnalyticsRecorders(engine::Native& native) {
    const auto record = [&](const char* className, std::initializer_list<const char*> methods) {
        Phone::DefineRecorded(native.Register(className), methods);
    };
    record(plugins::kTalkingData, {"setLogEnabled", "start", "setExceptionReportEnabled", "event", "stop"});
    record(plugins::kAppsFlyer, {"setKey", "setAppId", "start", "event"});
    record(plugins::kTrackingIO, {"start", "payment"});
    record(plugins::kThinkingData, {"init", "track", "userSet"});
    record(plugins::kUmeng, {"init"});
    record(plugins::kRangersAppLog,
           {"Init", "setEnableLog", "setEnablePlay", "setUserProperty", "setUserUniqueID", "logEvent"});
    record(plugins::kJV, {"init"});
    // Has to follow the registration above, which creates the class that is looked up here. It is
    // defined apart because it returns a value, which a recorded method does not.
    native.Class(plugins::kJV)->Define("getJVParams", [] { return ""; });
}

}  // namespace

void PhoneSettings::VisitJson(engine::JsonFields& field) {
    VisitAnswer(field, "weChat", weChat);
    VisitAnswer(field, "apple", apple);
    VisitAnswer(field, "captcha", captcha);
    field("metaData", metaData);
}

void Phone::Install(const engine::Json& settings) {
    // Parsed before anything is registered, so bad settings stop the start with no plug-in in
    // place.
    try {
        Instance().settings = engine::FromJsonValue<PhoneSettings>(settings);
    } catch (const engine::JsonError& error) {
        throw engine::StartupError(fmt::format("app configuration: desktop: {}", error.what()));
    }
    Instance().openBrowser = [](const std::string& url) { return engine::OpenUrl(url); };
    engine::Native& native = engine::Rt().native();
    // A machine that names no language gets the one that the game is written in.
    if (native.device().locale.empty()) native.device().locale = "zh_CN";
    RegisterSystemPlugins(native);
    RegisterLoginPlugins(native);
    RegisterAnalyticsRecorders(native);
}

void Phone::DefineRecorded(engine::NativeObject& type, std::initializer_list<const char*> methods) {
    // Keeps what follows the last dot: "org.sample.Tracker" becomes "Tracker". Without a dot,
    // rfind gives npos, adding 1 wraps to 0 and the whole name stays.
    const std::string className = type.className().substr(type.className().rfind('.') + 1);
    for (const char* method : methods) {
        // The closure refers to the list inside the Phone instance, hence WhileAlive. It keeps the
        // method's name as a bare pointer, so the names must be string literals or live as long as
        // the definition.
        type.Define(method, engine::WhileAlive(Instance(), [&calls = Instance().calls_, className,
                                                            method](const engine::NativeArgs& args) {
                        std::vector<std::string> texts;
                        for (const engine::NativeValue& arg : args) texts.push_back(arg.ToText());
                        calls.push_back(fmt::format("{}.{}({})", className, method, fmt::join(texts, ", ")));
                        if (calls.size() > kRememberedCalls) calls.pop_front();
                    }));
    }
}

std::vector<std::string> Phone::Calls(std::string_view prefix) const {
    std::vector<std::string> calls;
    std::ranges::copy_if(calls_, std::back_inserter(calls),
                         [&](auto& call) { return call.starts_with(prefix); });
    return calls;
}

void Phone::OnFocus(bool focused) {
    // True only for a gain of focus after a loss. The first focus after the start, or a repeated
    // one, finds inBackground_ false and posts nothing.
    const bool returned = std::exchange(inBackground_, !focused) && focused;
    if (returned && stateListener) engine::Rt().native().PostToProxy(stateListener, "onForeground");
}

}  // namespace desktop
