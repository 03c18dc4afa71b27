/*
 * Shows one short message at a time: Show destroys the toast that is up, fits a new one to its
 * text and leaves it to fade and destroy itself.
 */
#include "desktop/toast.h"

namespace desktop {
namespace {

namespace tween = engine::tween;

constexpr float kFadeSeconds = 0.2f;

constinit engine::PerRun<engine::Weak<Toast>> shown;

}  // namespace

void Toast::Show(const std::string& message, float seconds) {
    if (*shown) (*shown)->node().Destroy();
    // Done at each call, before the template that needs the component is made, so no caller has to
    // set up toasts.
    engine::RegisterComponents<Toast>();
    Toast& toast = engine::Instantiate<Toast>("Prefabs/DesktopToast");
    *shown = toast;
    toast.text->SetText(message);
    toast.box->SetSize(toast.text->preferredSize() + toast.padding * 2.f);
    // The fade is part of the given time: 2 seconds are 1.8 of waiting and 0.2 of fading. The time
    // should therefore not be below kFadeSeconds.
    tween::Sequence(toast)
        .AppendInterval(seconds - kFadeSeconds)
        .Append(tween::Fade(*toast.box, 0, kFadeSeconds))
        .IgnoreTimeScale()
        .OnComplete([&toast] { toast.node().Destroy(); });
}

std::string Toast::ShownText() {
    return *shown ? (*shown)->text->text() : "";
}

}  // namespace desktop
