/*
 * Carries a window from loading to its end. StartLoad builds the panel and links controller and
 * window, then OnLoadSuccess and RefreshData fill it. OnClose stops input and has the manager call
 * Dispose, which destroys the panel at once or after an animation. The controller's OnDestroy then
 * calls End, which marks the window dead.
 */
#include "framework/ui/window_base.h"

#include "framework/ui/game_ui_manager.h"
#include "framework/ui/mask_screen_manager.h"
#include "framework/ui/resources_mgr.h"

namespace framework {

using namespace engine::widgets;

void WindowBase::StartLoad(const std::string& UIName, OpenParam param) {
    mOpenParam = std::move(param);
    mStrUIName = UIName;
    // LoadAsset calls back before it returns, so capturing this is enough.
    ResourcesMgr::GetInstance().LoadAsset(UIName,
                                          [this](const std::string& path) { PanelLoadComplete(path); });
}

void WindowBase::PanelLoadComplete(const std::string& templatePath) {
    mCtrlBase = &engine::Instantiate<UICtrlBase>(templatePath, &UI().GetUIRootTransform());
    mCtrlBase->window_ = shared_from_this();
    mPanelRoot = &mCtrlBase->node();
    mAnimRoot = mPanelRoot->Child(0);
    // May throw. The panel root is already stored, so the manager can destroy the half-built
    // panel.
    CheckController();
    UpdateLayoutLevel();

    if (mAnimRoot && GetWindowOpenAnim() == EWindowAnim::Scale) {
        mAnimRoot->scale = Vec2(0);
        openTween_ = tween::Scale(*mAnimRoot, 1, mCtrlBase->OpenAnimTime).SetEase(Ease::OutBack);
    }
    OnLoadSuccess();
    // OnLoadSuccess may have closed the window.
    if (!closed_) RefreshData();
}

void WindowBase::UpdateLayoutLevel() {
    mSortingLayer = static_cast<int>(mCtrlBase->WindowPriority);
    mCtrlBase->ctrlCanvas->overrideSorting = true;
    mCtrlBase->ctrlCanvas->sortingLayer = mSortingLayer;
    SetOpenOrder(mOpenOrder);
}

void WindowBase::OnLoadSuccess() {
    if (mCtrlBase->m_UseMask) MaskScreenManager::Show(*this, mCtrlBase->m_MaskAlpha);
}

void WindowBase::Close() {
    UI().Close(*this);
}

void WindowBase::OnClose() {
    closed_ = true;
    // Emptied before it runs, so a second OnClose cannot repeat it; guarded, so its failure does
    // not prevent the removal.
    if (const Action action = std::exchange(CloseAction, {})) engine::RunGuarded(action);
    if (mCtrlBase) mCtrlBase->ctrlCanvas->takesInput = false;
    UI().RemoveUI(*this);
}

void WindowBase::Dispose() {
    if (!mPanelRoot) return End();
    if (!mAnimRoot || GetWindowCloseAnim() == EWindowAnim::None) return mPanelRoot->Destroy();
    // Otherwise a window closed while still opening would have two tweens driving its scale.
    openTween_.Kill();
    mAnimRoot->scale = Vec2(1);
    // The controller's window_ keeps this object alive until the callback.
    tween::Scale(*mAnimRoot, 0, mCtrlBase->CloseAnimTime).SetEase(Ease::InBack).OnComplete([this] {
        mPanelRoot->Destroy();
    });
}

void WindowBase::End() {
    closed_ = true;
    MarkDead();
    // Callers may still be inside this window's methods, so its memory must last out the frame.
    Rt().scene().FreeAtEndOfFrame(shared_from_this());
}

void WindowBase::SetOpenOrder(int order) {
    mOpenOrder = order;
    // Before the panel exists the order is only stored; UpdateLayoutLevel applies it later.
    if (mCtrlBase) mCtrlBase->ctrlCanvas->sortingOrder = order;
}

void WindowBase::OnClickMaskArea() {
    // Calls a copy, since the action may replace ClickMaskAcion while it runs.
    if (const Action action = ClickMaskAcion) action();
}

EWindowAnim WindowBase::GetWindowOpenAnim() const {
    return mCtrlBase ? mCtrlBase->WindowOpenAnim : EWindowAnim::None;
}

EWindowAnim WindowBase::GetWindowCloseAnim() const {
    return mCtrlBase ? mCtrlBase->WindowCloseAnim : EWindowAnim::None;
}

}  // namespace framework
