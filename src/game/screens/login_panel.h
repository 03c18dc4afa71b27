#pragma once

#include "game/screens/base/ui_base.h"

namespace game {

// The first screen: a loading bar, and the log-in buttons when the game asks for a log-in.
class LoginPanel : public ui::PanelBase {
public:
    void Init() override;
    // Fills the bar and goes on to the start screen. It runs unseen when another panel is current.
    void ToLoading();

    BIND_FIELDS(PanelBase, wcLogin, apLogin, touristLogin, toggle, scrollBar, bar, userAgreement,
                privacyPolicies)

private:
    void InitEvent() override;
    void Login();
    // False until the player has accepted the agreement.
    bool ButtonDown();
    void ShowChoices(bool shown);
    void FinishLoading();

    Button *wcLogin = nullptr, *apLogin = nullptr, *touristLogin = nullptr;
    Toggle* toggle = nullptr;
    Node* scrollBar = nullptr;
    Image* bar = nullptr;
    Button *userAgreement = nullptr, *privacyPolicies = nullptr;
    Tween loading_;
};

}  // namespace game
