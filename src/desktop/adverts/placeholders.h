#pragma once

// What the placeholder network draws. The templates are in assets/Prefabs/Adverts/.

#include "engine/widgets.h"

namespace desktop {

// An advert that covers the screen. Its close button appears when the countdown, if it has one, has run out.
class AdPlaceholder : public engine::Component, public engine::Screen {
public:
    // Runs once, when the advert is gone from the screen.
    engine::Action onClosed;

    std::string ScreenName() const override { return "AdPlaceholder"; }
    void Bind(engine::Binder& bind) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowCountdown();
    void Close();

    engine::Button* closeBtn = nullptr;
    engine::Text* countdown = nullptr;
    engine::Image* progress = nullptr;
    engine::Node* playing = nullptr;
    engine::Node* finished = nullptr;
    float countdownSeconds = 0;
    float closeAfterSeconds = 0;  // 0 waits for the player
    float elapsedSeconds_ = 0;
};

class BannerPlaceholder : public engine::Component {};

class NativePlaceholder : public engine::Component {
public:
    // In screen pixels, from the top left corner.
    void Place(engine::Vec2 corner, engine::Vec2 size);

    BIND_FIELDS(Component, view)

private:
    engine::Node* view = nullptr;
};

}  // namespace desktop
