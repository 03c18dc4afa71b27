#pragma once

// What stands in for a phone's native side. Nothing here leaves the machine: toasts are drawn, log-ins answer
// as the settings say, and the outside analytics services only remember their calls. Web pages open in the
// user's own browser.

#include <deque>
#include <functional>
#include <map>

#include "engine/io/json.h"
#include "engine/io/native.h"
#include "framework/singletons/singletons.h"

namespace desktop {

enum class Answer { Succeed, Refuse, Cancel, Absent };

// The key "desktop" of the app configuration:
//     {"weChat": "refuse", "apple": "succeed", "captcha": "absent", "metaData": {"KVChannelID": "store"}}
struct PhoneSettings {
    Answer weChat = Answer::Succeed;
    Answer apple = Answer::Absent;
    Answer captcha = Answer::Succeed;
    std::map<std::string, std::string> metaData;  // of the application manifest

    void VisitJson(engine::JsonFields& field);
};

class Phone : public framework::SingletonComponent<Phone> {
public:
    static constexpr size_t kRememberedCalls = 512;

    // Registers every plug-in with the runtime. Throws StartupError for bad settings.
    static void Install(const engine::Json& settings = {});

    // The latest calls that have no other effect here, oldest first, as "Class.method(argument, ...)".
    // Only those that start with the prefix.
    std::vector<std::string> Calls(std::string_view prefix = {}) const;
    // Makes a method that does nothing but get into Calls.
    static void DefineRecorded(engine::NativeObject& type, std::initializer_list<const char*> methods);

    PhoneSettings settings;  // read at each call, so they may be changed
    // Shows a web page; false when it cannot. A headless run only records the address.
    std::function<bool(const std::string& url)> openBrowser;
    engine::NativeRef stateListener;

protected:
    void OnFocus(bool focused) override;

private:
    std::deque<std::string> calls_;
    bool inBackground_ = false;
};

}  // namespace desktop
