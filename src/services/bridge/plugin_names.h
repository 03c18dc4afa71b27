#pragma once

// The classes under which a platform registers its plug-ins with engine::Native.

namespace services::plugins {

inline constexpr const char* kGame = "cn.kavo.plugin.GamePlugin";
inline constexpr const char* kAndroidUtils = "cn.kavo.plugin.AndroidUtils";
inline constexpr const char* kWebView = "cn.kavo.game.android.WebViewPlugin";
inline constexpr const char* kApplication = "cn.kavo.game.android.MyApplication";
inline constexpr const char* kContext = "android.content.Context";
inline constexpr const char* kSecureSettings = "android.provider.Settings$Secure";

inline constexpr const char* kWeChat = "cn.kavo.plugin.WeChatPlugin";
inline constexpr const char* kCaptcha = "cn.kavo.game.android.VerifyCodeSDK";
inline constexpr const char* kAppleAuth = "AppleAuth";

inline constexpr const char* kJV = "cn.kavo.kavolib.JVPlugin";
inline constexpr const char* kThinkingData = "cn.kavo.plugin.ThinkingDataPlugin";
inline constexpr const char* kUmeng = "cn.kavo.plugin.UmengPlugin";
inline constexpr const char* kRangersAppLog = "cn.kavo.plugin.RangersAppLogPlugin";
inline constexpr const char* kTalkingData = "TalkingData";
inline constexpr const char* kAppsFlyer = "AppsFlyer";
inline constexpr const char* kTrackingIO = "TrackingIO";

// The interface of the proxy that kApplication's "setStateListener" takes.
inline constexpr const char* kStateListener = "cn.kavo.game.android.ApplicationStateListener";

}  // namespace services::plugins
