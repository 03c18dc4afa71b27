#pragma once

// The reward layer without the puzzle: a scene whose button stands for passing a level. It logs in as a
// player of one strategy, and shows the entries of "Prefabs/Sample/Entries<letter>" when there is such a
// template. Of the game's configuration it takes the server addresses and the advert networks.

#include <string>

#include "engine/widgets.h"
#include "framework/config/config_manager.h"

namespace app {

class RedPaceketExample : public engine::Component, public engine::Screen {
public:
    // The reward layer's components and windows must be registered.
    static void LoadScene(char strategy);

    std::string ScreenName() const override { return engine::ClassName<RedPaceketExample>(); }

    engine::Button* gamePassBtn = nullptr;
    engine::Button* appleLoginBtn = nullptr;
    engine::Text* title = nullptr;
    engine::Text* status = nullptr;
    engine::Node* entries = nullptr;
    BIND_FIELDS(Component, gamePassBtn, appleLoginBtn, title, status, entries)

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Start(const framework::GameConfigRow& row);
    void PassLevel();
    engine::Routine CheckTimedPackets();

    char strategy_ = 'F';
};

}  // namespace app
