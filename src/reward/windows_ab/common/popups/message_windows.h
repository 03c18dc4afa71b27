#pragma once

// The pop-ups that only tell the player something.

#include "reward/core/window_params.h"

namespace reward {

// A text and a button whose caption the template supplies unless the record has one.
struct NoticeCtrl : UICtrlBase {
    Text* tipsText = nullptr;
    Text* confirmText = nullptr;
    Button* confirmBtn = nullptr;
    BIND_FIELDS(UICtrlBase, tipsText, confirmText, confirmBtn)

    void Show(const Red2TipsWindowParameterBase& notice);
};

struct Red2TipsWindowCtrl : NoticeCtrl {
    Text* tipsTitle = nullptr;
    Button* closeBtn = nullptr;
    BIND_FIELDS(NoticeCtrl, tipsTitle, closeBtn)
};

class Red2TipsWindow : public Window<Red2TipsWindowCtrl, Red2TipsWindowParameterBase> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void Dismiss();

    Action closeAction;
};

struct RewardMessageCtrl : UICtrlBase {
    Text* contentDesc = nullptr;
    Text* confirmDesc = nullptr;
    Button* confirmBtn = nullptr;
    BIND_FIELDS(UICtrlBase, contentDesc, confirmDesc, confirmBtn)
};

struct Red2OtherRewardWindowCtrl : RewardMessageCtrl {};

class Red2OtherRewardWindow : public Window<Red2OtherRewardWindowCtrl, Red2OtherRewardWindowParameterBase> {
public:
    void OnLoadSuccess() override;

private:
    void Confirm();
};

struct Red2FirstRewardWindowCtrl : RewardMessageCtrl {};

// Without a close action, confirming goes on with the host's level.
class Red2FirstRewardWindow : public Window<Red2FirstRewardWindowCtrl, Red2TipsWindowParameterBase> {
public:
    void OnLoadSuccess() override;

private:
    void Confirm();
};

struct Red2GetADRewardWindowCtrl : UICtrlBase {
    Text* desc = nullptr;
    Text* tips = nullptr;
    Image* rewardIcon = nullptr;
    Sprite redSprite, goldSprite;
    BIND_FIELDS(UICtrlBase, desc, tips, rewardIcon, redSprite, goldSprite)
};

// Thanks the player for an advert, and closes by itself.
class Red2GetADRewardWindow : public Window<Red2GetADRewardWindowCtrl, Red2GetADRewardWindowParameter> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
