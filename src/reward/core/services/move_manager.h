#pragma once

// After a payout a handful of icons fly into the balance that it feeds, which is refreshed when the last has
// landed. Flights may overlap; each has its own target and runs its own end action, once. An end action runs
// whatever has closed meanwhile: wrap one that touches widgets in WhileAlive.

#include "reward/core/enums.h"
#include "reward/core/prelude.h"

namespace reward {

class RedPacketRedMoveManager : public Component {
public:
    static RedPacketRedMoveManager& Instance();

    // To the cash bar, the gold bar or the piggy bank enabled last. Without one, the end comes at once.
    void AddMoney(Action endAction = {}, bool isShowMask = true);
    void AddGold(Action endAction = {});
    void AddPiggyBank(Action endAction = {});

    // A null `start` is the default one.
    void Move(Node* start, Node* end, Action endAction, RedPacketMoveType type);
    // Flies the latest route again.
    void Move(RedPacketMoveType type) { Move(startPos.get(), endPos.get(), {}, type); }

    Node* GetStartPos() const { return startPos ? startPos.get() : startPos2.get(); }
    void SetRedPacketStartTransform(Node* start) { startPos2 = start; }

    Image* redPacket = nullptr;
    Image* FuLi = nullptr;
    Image* Gold = nullptr;
    BIND_FIELDS(Component, redPacket, FuLi, Gold)

private:
    static inline PerRun<Weak<RedPacketRedMoveManager>> instance;

    Routine Fly(Weak<Node> start, Weak<Node> end, Action endAction, RedPacketMoveType type);
    Node& GetFillGrid(RedPacketMoveType type, Node& start);
    void Launch(Node& icon, Node& end, float flightSeconds);
    void Bounce(Node& target);
    Action Masked(bool showMask, Action endAction);

    Weak<Node> startPos, startPos2, endPos;
    Tween scale;
    int maskedFlights_ = 0;
};

}  // namespace reward
