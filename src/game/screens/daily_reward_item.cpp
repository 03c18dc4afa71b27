/*
 * Draws one day's cell and pays its gold. Init stores the configured amount that GetReward later
 * pays, so it has to run first. Show gives the cell its claimed look, and Init takes that back
 * when the streak restarts.
 */
#include "game/screens/daily_reward_item.h"

#include <fmt/format.h>

#include "game/data/game_data_manager.h"
#include "game/screens/view_manager.h"

namespace game {

void DailyRewardItem::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, bg, gold, sprites, golds, mark, light, day, reward, id, animTime)
    if (id < 1 || id > kStreakDays || sprites.size() != 2 || golds.size() != 3) {
        bind.Fail("needs a day of the streak, two backgrounds and three gold pictures");
    }
}

void DailyRewardItem::Init() {
    // A claim animation still running would go on changing the light and the mark after the reset.
    claimed_.Kill();
    _reward = GameDataManager::Instance()->playConfig().dailyReward[id - 1];
    day->SetText(fmt::format("第{}天", id));
    reward->SetText(std::to_string(_reward));
    // Days 1 to 3 give index 0, day 4 gives 1 and day 5 gives 2, the last of the three pictures
    // Bind asks for.
    gold->sprite = golds[std::max(id - 3, 0)];
    bg->sprite = sprites[0];
    light->SetActive(false);
    mark->node().SetActive(false);
}

void DailyRewardItem::Show() {
    claimed_.Kill();
    bg->sprite = sprites[1];
    light->scale = Vec2(0);
    light->rotation = 0;
    light->SetActive(true);
    mark->fillAmount = 0;
    mark->node().SetActive(true);
    // The light grows and spins together for animTime, then the mark fills in half that: 1.5 s in
    // all at the default.
    claimed_ = tween::Sequence(*this)
                   .Append(tween::Scale(*light, 1, animTime).SetEase(Ease::OutCubic))
                   .Join(tween::Rotate(*light, -360, animTime).SetEase(Ease::OutCubic))
                   .Append(tween::Fill(*mark, 1, animTime / 2));
}

void DailyRewardItem::GetReward(bool look) {
    engine::LogInfo(look ? "看广告加双倍金币" : "加金币");
    ViewManager& view = *ViewManager::Instance();
    view.ShowNumeric(NumericType::Gold, view.AddGold(look ? 2 * _reward : _reward));
}

}  // namespace game
