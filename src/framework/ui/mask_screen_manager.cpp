/*
 * Instantiates the mask inside the window's panel and routes its clicks to the window's
 * OnClickMaskArea.
 */
#include "framework/ui/mask_screen_manager.h"

#include "framework/ui/window_base.h"

namespace framework {

void MaskScreenManager::Show(WindowBase& screen, float alpha) {
    if (!screen.CtrlBase()) return;
    auto& mask = engine::Instantiate<engine::Button>("Prefabs/UIAutoMask", screen.panelRoot());
    mask.node().name = "UIAutoMask_Created by Mask ScreenManager";
    // First among the siblings, so the window's content lies over it.
    mask.node().SetAsFirstSibling();
    mask.image()->color = engine::kBlack.WithAlpha(alpha);
    mask.OnClick(screen, &WindowBase::OnClickMaskArea);
}

}  // namespace framework
