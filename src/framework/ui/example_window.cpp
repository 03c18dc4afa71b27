/*
 * Shows a window's life in small: it wires its widgets and an event after loading, and unhooks the
 * event on disposal.
 */
#include "framework/ui/example_window.h"

#include "framework/ui/game_ui_manager.h"
#include "framework/ui/resources_mgr.h"

namespace framework {

void ExampleWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().txtLv->SetText("20");
    ctrl().confirmBtn->OnClick(*this, &ExampleWindow::Close);
    ctrl().closeBtn->OnClick(*this, &ExampleWindow::Close);
    ctrl().AutoRelease(ExampleFEvent->Subscribe(*this, &ExampleWindow::ExampleEventExecute));
}

void ExampleWindow::Dispose() {
    WindowBase::Dispose();
    // The panel may live on through a close animation, so the handler goes now.
    ExampleFEvent->RemoveEventHandler(*this, &ExampleWindow::ExampleEventExecute);
}

void ExampleWindow::ExampleEventExecute() {
    engine::LogInfo("ExampleEvent");
}

void UIFrameworkDemoStart::OnCreate() {
    // Must come first: OpenUI looks the template up at once under these prefixes.
    ResourcesMgr::GetInstance().SetLoadExtraPath("UI/");
    UI().OpenUI<ExampleWindow>();
}

}  // namespace framework
