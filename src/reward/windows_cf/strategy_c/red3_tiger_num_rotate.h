#pragma once

// One reel of the slot machine: a short strip of digits that scrolls down, counting down. An item that leaves
// at the bottom comes back at the top with the next digit.

#include <vector>

#include "reward/core/prelude.h"

namespace reward {

class Red3TigerNumRotateItem : public Component {
public:
    Image* numIcon = nullptr;
    BIND_FIELDS(Component, numIcon)

    // Anything but a digit shows the question mark, over a random digit.
    void SetNum(int number);
    int GetNum() const { return num; }

private:
    int num = -1;
};

class Red3TigerNumRotate : public Component {
public:
    engine::Curve _animationCurve;  // the speed factor along the way
    std::vector<Red3TigerNumRotateItem*> moveChild;
    bool isSmallToBig = true;  // goes on to the target after the full turns
    float listTopPos = 0;
    BIND_FIELDS(Component, _animationCurve, moveChild, isSmallToBig, listTopPos)

    void Init(int startNumber, int extraTurns, float unitsPerSecond);
    // Ignored while it spins.
    void DoRotate(int digit, Action onStop);
    bool isRotateOver() const { return !isStart; }
    float numHeight() const { return (listBottomPos + listTopPos) / static_cast<float>(moveChild.size()); }
    int digit() const { return showNum; }

protected:
    void OnFixedStep() override;

private:
    void DoMove(float distance);
    void RefreshCurrItem();
    void RefreshSprite();
    void Stop();

    Red3TigerNumRotateItem* currTigerNumRotateItem = nullptr;
    Action endCallBack;
    float moveSpeed = 0, listBottomPos = 0, totalMove = 0, currMoveCount = 0;
    int extraCircle = 0, showNum = 0, endNum = 0;
    bool isStart = false;
};

}  // namespace reward
