#pragma once

// The smallest window, and the model for a new one. Its looks are in assets/UI/ExampleWindow.xml.

#include "framework/ui/window_base.h"

namespace framework {

struct ExampleOpenParams : UIOpenWindowParameterBase {};

struct ExampleUICtrl : UICtrlBase {
    engine::Text* txtLv = nullptr;
    engine::Button* confirmBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, txtLv, confirmBtn, closeBtn)
};

class ExampleWindow : public Window<ExampleUICtrl, ExampleOpenParams> {
public:
    static inline engine::PerRun<FEvent<>> ExampleFEvent;

    void OnLoadSuccess() override;
    void Dispose() override;

private:
    void ExampleEventExecute();
};

// Opens the example window when it is created.
class UIFrameworkDemoStart : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace framework
