/*
 * Answers the calls that the game makes to the phone's system: the activity and its services,
 * device ids, locale, manifest values, unit conversion, toasts and web pages. The answers are
 * worked out during the call from the runtime's device and from the Phone instance, so later
 * changes to either show up at once. Phone::Install sets the settings and the browser function
 * before it registers these, and the state listener stored here is the one that Phone::OnFocus
 * notifies.
 */
#include "desktop/system_plugins.h"

#include <cmath>

#include "desktop/phone.h"
#include "desktop/toast.h"
#include "engine/io/crypto.h"
#include "services/bridge/plugin_names.h"

namespace desktop {
namespace {

namespace plugins = services::plugins;
using engine::NativeArgs;
using engine::NativeObject;
using engine::Rt;

// The screen counts as that of an ordinary phone.
constexpr float kScreenWidthDp = 360;
// Cuts the 32 hex digits of the MD5 hash to half.
constexpr size_t kAndroidIdLength = 16;

// A screen 1080 pixels wide gives 3 pixels per dp, so Dp2Px turns 10 into 30 and Px2Dp turns 100
// into 33. The lower bound of one pixel keeps the result above zero, as Px2Dp divides by it.
float PixelsPerDp() {
    return std::max(Rt().screenSize().x, 1.f) / kScreenWidthDp;
}

// The same device and purpose give the same id on each call, while different purposes give ids
// that do not match each other.
std::string DerivedId(const char* purpose) {
    return engine::Md5Hex(Rt().native().device().uniqueId + purpose);
}

void ShowTips(const NativeArgs& args) {
    // The second argument picks the length: 0 is short and any other number long.
    Toast::Show(args.at(0).AsString(), args.at(1).AsInt() == 0 ? Toast::kShortSeconds : Toast::kLongSeconds);
}

void RegisterActivity(engine::Native& native) {
    // Made once and shared: getSystemService captures the pointers by value, which keeps both
    // objects alive and hands out the same ones each time.
    const auto vibrator = std::make_shared<NativeObject>("Vibrator");
    Phone::DefineRecorded(*vibrator, {"vibrate"});
    // A desktop has no telephony, and so no IMEI.
    const auto telephony = std::make_shared<NativeObject>("TelephonyManager");
    telephony->Define("getDeviceId", [] { return ""; });

    // Must equal the name that getSystemService compares with below, or the telephony object would
    // not be found through this field.
    native.Register(plugins::kContext).SetField("TELEPHONY_SERVICE", "phone");
    native.Register(engine::Native::kActivityClass)
        .Define("getApplicationContext", [] { return Rt().native().Activity(); })
        .Define("getContentResolver", [] { return std::make_shared<NativeObject>("ContentResolver"); })
        .Define("GetOAID", [] { return DerivedId("oaid"); })
        .Define("getSystemService", [=](const NativeArgs& args) {
            const std::string name = args.at(0).AsString();
            // A service of any other name comes back as null.
            return name == "vibrator" ? vibrator : name == "phone" ? telephony : nullptr;
        });
    native.Register(plugins::kSecureSettings).Define("getString", [](const NativeArgs& args) {
        // The key is the second argument; the first is not looked at. Keys other than android_id
        // get an empty text.
        return args.at(1).AsString() == "android_id" ? DerivedId("android").substr(0, kAndroidIdLength) : "";
    });
    native.Register(plugins::kApplication).Define("setStateListener", [](const NativeArgs& args) {
        // There is room for one listener, so a later call replaces the earlier one.
        Phone::Instance().stateListener = args.at(0).AsObject();
    });
}

void RegisterGamePlugin(engine::Native& native) {
    native.Register(plugins::kGame)
        .Define("ShowTips", &ShowTips)
        .Define("GetOSVersion", [] { return Rt().native().device().operatingSystem; })
        .Define("GetLanguage",
                [] {
                    const std::string& locale = Rt().native().device().locale;
                    // "zh_CN" gives "zh". Without an underscore, find returns npos and substr
                    // keeps the whole locale.
                    return locale.substr(0, locale.find('_'));
                })
        .Define("GetCountry",
                [] {
                    const std::string& locale = Rt().native().device().locale;
                    const size_t separator = locale.find('_');
                    // "zh_CN" gives "CN", and a bare "zh" gives an empty country. The test is
                    // needed because npos + 1 wraps to 0, which would return the language.
                    return separator == std::string::npos ? "" : locale.substr(separator + 1);
                })
        .Define("getAndroidMetaData",
                [](const NativeArgs& args) {
                    const auto& metaData = Phone::Instance().settings.metaData;
                    const auto found = metaData.find(args.at(0).AsString());
                    // A key missing from the settings reads as empty text, not as an error.
                    return found == metaData.end() ? "" : found->second;
                })
        .Define("Dp2Px",
                [](const NativeArgs& args) { return int(std::lround(args.at(0).AsInt() * PixelsPerDp())); })
        .Define("Px2Dp",
                [](const NativeArgs& args) { return int(std::lround(args.at(0).AsInt() / PixelsPerDp())); });
}

}  // namespace

void RegisterSystemPlugins(engine::Native& native) {
    RegisterActivity(native);
    RegisterGamePlugin(native);
    native.Register(plugins::kAndroidUtils).Define("ShowTips", &ShowTips);
    native.Register(plugins::kWebView)
        .Define("ShowComment", [] { Toast::Show("喜欢这个游戏吗？欢迎给我们评分", Toast::kLongSeconds); })
        .Define("openWebView", [](const NativeArgs& args) {
            if (!Phone::Instance().openBrowser(args.at(0).AsString())) Toast::Show("无法打开网页");
        });
}

}  // namespace desktop
