#pragma once

#include "reward/core/prelude.h"

namespace reward {

struct Red2BindWXWindowCtrl : UICtrlBase {
    Button *bindBtn = nullptr, *closeBtn = nullptr;
    Button* yinsiBtn = nullptr;  // the privacy policy
    Button* xieyiBtn = nullptr;  // the user agreement
    Text* xieYitips = nullptr;
    BIND_FIELDS(UICtrlBase, bindBtn, closeBtn, yinsiBtn, xieyiBtn, xieYitips)
};

// Asks for a WeChat log-in, so that withdrawals have a payee. The answer goes to the controller, which
// closes this window and binds the account.
class Red2BindWXWindow : public Window<Red2BindWXWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
