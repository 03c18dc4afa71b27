#pragma once

// Toasts, web pages, locale and identifiers. A failed native call is logged and yields the empty text or 0.

#include <string>

#include "engine/io/native.h"

namespace services {

struct GamePlugin {
    static float screenBoundsWidth();
    static float screenBoundsHeight();

    static void showCommentPrompt();
    static void showUpdatePrompt(bool forceUpdate, const std::string& title, const std::string& desc,
                                 const std::string& updateURL);
    static void openWebView(const std::string& url, const std::string& title);
    // Type 0 is short, 1 long. Without isDebug it shows only when the remote configuration allows it.
    static void ShowTips(const std::string& s, int type = 0, bool isDebug = false);

    static engine::NativeRef getApplicationContext();  // null on failure
    static std::string GetIMEI();
    static std::string GetOAID();
    static std::string GetAndroidID();
    static std::string GetIdfv() { return {}; }
    static std::string GetLanguage();
    static std::string GetCountry();
    static std::string GetOSVersion();  // on failure, the engine's own description
    static std::string getAndroidMetaData(const std::string& key);
    static std::string GetSystemCopy();

    static int Dp2Px(int dp);
    static int Px2Dp(int px);
};

// The toast of the reward windows, which no switch holds back.
class Red2AndroidUtils {
public:
    static Red2AndroidUtils& Instace();
    void ShowTips(const std::string& s, int type = 0) const;

private:
    engine::NativeRef javaActive;
};

// A proxy that only logs the return to the foreground.
engine::NativeRef ApplicationStateListener();

}  // namespace services
