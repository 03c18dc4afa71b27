/*
 * Fills the ranking with sample rows. RankPanel hands two of them to its scroll each time it
 * opens, and RankListItem clones twenty when it is created. ItfShow and the cloned rows both end
 * in RankItem::SetRank, which passes the rank on to the badge.
 */
#include "game/screens/rank_panel.h"

#include <algorithm>

#include "game/game_manager.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

constexpr int kSampleRows = 20;

std::shared_ptr<RankItemData> SampleRow(int rankId, std::string name) {
    auto row = std::make_shared<RankItemData>();
    row->UserRankId = rankId;
    row->UserName = std::move(name);
    return row;
}

}  // namespace

void BadgeItem::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, awards, colors, badge, count)
    if (awards.empty() || awards.size() != colors.size()) bind.Fail("every badge needs one colour");
}

void BadgeItem::SetRank(int id) {
    // Ids count from 0, and those past the last badge share it: with four badges, id 7 takes look
    // 3 and reads "8". Bind refuses an empty list, for which the upper bound would be -1.
    const int look = std::clamp<int>(id, 0, std::ssize(awards) - 1);
    count->SetText(std::to_string(id + 1));
    count->outlineColor = colors[look];
    badge->sprite = awards[look];
}

void RankItem::ItfShow(const framework::ItemDataBase& data) {
    // The cast throws std::bad_cast when given another kind of item data.
    SetRank(dynamic_cast<const RankItemData&>(data));
}

void RankItem::SetRank(const RankItemData& data) {
    // Even and odd ids alternate between the first two colours.
    bg->color = bgColors[data.UserRankId & 1];
    badgeItem->SetRank(data.UserRankId);
    userHead->sprite = data.UserIcon;
    // A row without a picture, as the sample rows are, has its image switched off.
    userHead->SetEnabled(static_cast<bool>(data.UserIcon));
    userName->SetPlainText(data.UserName);
    userCrownCount->SetText(std::to_string(data.UserCrownCount));
}

void RankListItem::OnCreate() {
    for (int rankId = 1; rankId <= kSampleRows; ++rankId) {
        RankItem& row = engine::Clone(*rankItemModule, content);
        row.node().SetActive(true);
        row.SetRank(*SampleRow(
            rankId, "就西门人怕影片之前沟通配合84和之前98替换派遣和，脾气好，他和普通话脾气吃，脾气很差8跑"));
    }
}

void RankPanel::Init() {
    PanelBase::Init();
    close->OnClick([] {
        SoundManager::Instance()->PlayButtonSound();
        GameManager::Instance()->ToStarPanel();
    });
}

void RankPanel::InitEvent() {
    OnShow = [this] { layoutScroll->Show({SampleRow(0, "999999"), SampleRow(1, "123456")}); };
}

}  // namespace game
