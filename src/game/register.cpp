/*
 * Registers the game's component types with the engine, one call for each group, and creates none
 * of them.
 */
#include "game/register.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/local_ad_manager.h"
#include "game/play/game_panel.h"
#include "game/play/item_pool.h"
#include "game/play/prop_demos.h"
#include "game/play/prop_item.h"
#include "game/play/touch_item.h"
#include "game/reward_host/red_auto_window_ctl.h"
#include "game/screens/background_panel.h"
#include "game/screens/base/layout_helpers.h"
#include "game/screens/behaviours.h"
#include "game/screens/button_panel.h"
#include "game/screens/daily_reward_window.h"
#include "game/screens/game_over_panel.h"
#include "game/screens/hint_view_manager.h"
#include "game/screens/login_panel.h"
#include "game/screens/novice_guide_window.h"
#include "game/screens/rank_panel.h"
#include "game/screens/revive_window.h"
#include "game/screens/setting_panel.h"
#include "game/screens/start_panel.h"
#include "game/screens/view_manager.h"
#include "game/sound/sound_manager.h"

namespace game {

// A new component that a template uses has to be added to one of these lists.
void RegisterGame() {
    using engine::RegisterComponents;
    RegisterComponents<GameManager, GameDataManager, NextBlockRow, ViewManager, HintViewManager, SoundManager,
                       LocalAdManager, RedAutoWindowCtl>();
    // PropDemo is left out because it is only the shared base of the two pictures. GamePanel
    // stands here with the parts of the play screen, not with the other panels below.
    RegisterComponents<GamePanel, TouchItem, ItemPool, CubeItem, AnimItem, EffItem, BoxShake, PropItem,
                       ShowPropAnimItem, ShowPropAnimItem2>();
    // PanelBase gets no entry either, only the panels built on it.
    RegisterComponents<BackgroundPanel, ButtonPanel, LoginPanel, StartPanel, SettingPanel, GameOverPanel,
                       SoundButtonItem>();
    RegisterComponents<RankPanel, RankItem, BadgeItem, RankListItem>();
    // The three windows pair up with the windowType choices in WindowBase::Bind, so a further
    // window needs an entry in both places.
    RegisterComponents<DailyRewardWindow, DailyRewardItem, ReviveWindow, NoviceGuideWindow>();
    // CanvasScaleFix, ShrinkToFit and FloatSize work on whatever node they sit on and belong to no
    // single screen.
    RegisterComponents<CanvasScaleFix, ShrinkToFit, FloatSize, ImageAnim, ScaleTweener, FpsDisplay,
                       ParticleAutoSort, GuideHandClickEffect>();
}

}  // namespace game
