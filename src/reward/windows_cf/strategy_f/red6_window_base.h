#pragma once

// The base of the windows that carry adverts around their content. The adverts, and the quiet way out, come
// a moment after the window itself.

#include "reward/core/prelude.h"

namespace reward {

// The widgets that all of these windows have.
struct Red6WindowCtrl : UICtrlBase {
    Button* closeBtn = nullptr;
    Button* delayCloseBtn = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, delayCloseBtn)
};

class Red6WindowBase : public WindowBase {
public:
    void RefreshData() override;
    void OnClose() override;

    virtual bool isShowBanner() const { return false; }
    // Where the native advert goes; null for none.
    virtual Node* showNative() const { return nullptr; }

protected:
    void AddFWindowDelayClose(Node& button);
    // Both buttons run the action, and the second one is delayed.
    void BindCloseButtons(Button& closeBtn, Button& delayCloseBtn, const Action& close);
    void BindCloseButtons(const Red6WindowCtrl& ctrl);

private:
    void DelayShow();

    bool isShowingBanner = false;
    bool isShowingNative = false;
    bool isHideingDelayButton = false;
    float timer = 0;
    Node* delayButton = nullptr;
    bool isTiming_ = false;
};

}  // namespace reward
