#pragma once

// What the reward layer shows above its windows: one toast at a time, the mask that blocks input while a
// reward flies, and the picture that announces a timed red packet. Its template is
// "Prefabs/RedPacketTipsManager".

#include <string>

#include "reward/core/prelude.h"

namespace reward {

class RedPacketTipsManager : public Component {
public:
    // Null until one has been created.
    static RedPacketTipsManager* Instance() { return instance->get(); }

    // Dropped while another toast shows.
    void ShowTips(const std::string& text);
    void ShowHideMask(bool state) { mask->SetActive(state); }
    void ShowHaveRedPacketAnim();

    float tipsWidth = 900;
    Text* _tips = nullptr;
    Image* _tipsFather = nullptr;
    Node* redPointCenter = nullptr;  // where flying icons start
    Node* redPacketShowAnim = nullptr;
    Node* mask = nullptr;
    BIND_FIELDS(Component, tipsWidth, _tips, _tipsFather, redPointCenter, redPacketShowAnim, mask)

protected:
    void OnCreate() override;

private:
    static inline PerRun<Weak<RedPacketTipsManager>> instance;

    bool _tipIsPlaying = false;
    Tween haveOneAnim;
};

}  // namespace reward
