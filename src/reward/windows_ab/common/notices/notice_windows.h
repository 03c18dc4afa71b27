#pragma once

// The notices that the law asks for: real-name certification, and the daily limit on play.

#include "engine/ui/input_field.h"
#include "reward/windows_ab/common/popups/message_windows.h"

namespace reward {

struct CertificationWindowCtrl : UICtrlBase {
    engine::InputField* realName = nullptr;
    engine::InputField* cardNo = nullptr;
    Button* certificationBtn = nullptr;
    BIND_FIELDS(UICtrlBase, realName, cardNo, certificationBtn)
};

// Stays until a certification succeeds. What the player enters here must never reach the log.
class CertificationWindow : public Window<CertificationWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;

private:
    void Certification();
    void EnableButton() { ctrl().certificationBtn->SetInteractable(true); }
};

struct CertificationTipsWindowCtrl : NoticeCtrl {};

// Its only button quits the game.
class CertificationTipsWindow : public Window<CertificationTipsWindowCtrl, Red2TipsWindowParameterBase> {
public:
    void OnLoadSuccess() override;
    void RefreshTips() { ctrl().Show(params()); }
    void CloseWindow() { Close(); }

private:
    void ConfirmHandler() { Rt().Quit(); }
};

struct RedPacketFangChenMiWindowCtrl : UICtrlBase {
    Text* desc = nullptr;
    Button* closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, desc, closeBtn)
};

class RedPacketFangChenMiWindow : public Window<RedPacketFangChenMiWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
