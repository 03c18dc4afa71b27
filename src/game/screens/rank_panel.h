#pragma once

// The rank screen, with sample rows. No flow of the game opens it yet.

#include <array>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/scroll/layout_scroll.h"
#include "game/screens/base/ui_base.h"

namespace game {

struct RankItemData : framework::ItemDataBase {
    std::string UserId;
    int UserRankId = 0;  // 0 is the first place
    Sprite UserIcon;
    std::string UserName;
    int UserCrownCount = 0;
};

class BadgeItem : public Component {
public:
    void SetRank(int id);

    void Bind(Binder& bind) override;

private:
    std::vector<Sprite> awards;  // for the first three places, then for all others
    std::vector<Color> colors;   // of the number's outline, likewise
    Image* badge = nullptr;
    Text* count = nullptr;
};

class RankItem : public framework::ScrollItemBase, public framework::IScrollItemData {
public:
    int ItfShowId() const override { return index(); }
    void ItfShow(const framework::ItemDataBase& data) override;
    void SetRank(const RankItemData& data);

    BIND_FIELDS(ScrollItemBase, badgeItem, bg, userHead, userName, userCrownCount)

private:
    static constexpr std::array bgColors{Color::Hex(0x21242D), Color::Hex(0x2E313C)};

    BadgeItem* badgeItem = nullptr;
    Image *bg = nullptr, *userHead = nullptr;
    Text *userName = nullptr, *userCrownCount = nullptr;
};

// Twenty sample rows, without the recycling grid.
class RankListItem : public Component {
public:
    BIND_FIELDS(Component, content, rankItemModule)

protected:
    void OnCreate() override;

private:
    Node* content = nullptr;
    RankItem* rankItemModule = nullptr;
};

class RankPanel : public ui::PanelBase {
public:
    void Init() override;

    BIND_FIELDS(PanelBase, close, layoutScroll)

private:
    void InitEvent() override;

    Button* close = nullptr;
    framework::LayoutScroll* layoutScroll = nullptr;
};

}  // namespace game
