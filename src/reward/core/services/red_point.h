#pragma once

// Badges. One value is kept for each badge type; any code may set it, and every badge of that type shows it.
// A template names the type: redPointType="Red6Wheel".

#include <map>
#include <optional>
#include <string>

#include "reward/core/enums.h"
#include "reward/core/prelude.h"

namespace reward {

// A dot with a count, hidden at 0.
class Red2RedPoint : public Component {
public:
    static inline PerRun<FEvent<Red2RedPointType, int>> RedPointEvent;

    static void BroadRedPointEvent(Red2RedPointType type, int num);
    static int GetRedPointTypeNum(Red2RedPointType type);

    Text* redNumText() const { return circleRedPointCount; }
    Node& redPoint() const { return circleStyle->node(); }

    void Bind(Binder& bind) override;

    Red2RedPointType redPointType = Red2RedPointType::nu;
    Image* circleStyle = nullptr;  // on a child, because it gets hidden
    Text* circleRedPointCount = nullptr;
    Sprite normalSprite, red3WheelSprite;  // without them the dot keeps its template's look
    bool isShowNum = true;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Show(GetRedPointTypeNum(redPointType)); }

private:
    static inline PerRun<std::map<Red2RedPointType, int>> RedPointDic;

    void Show(int num);
};

struct RedDotData {
    std::string redPointShow;
    bool isShow = false;
};

// A badge with a text, such as "可领取" or "3/10".
class RedDotRedPoint : public Component {
public:
    static inline PerRun<FEvent<Red2RedPointType, RedDotData>> RedDotPointEvent;

    static void BroadRedPointEvent(Red2RedPointType type, const RedDotData& data);
    static std::optional<RedDotData> GetDotRedPointData(Red2RedPointType type);

    void RefreshState(const RedDotData& data);
    void RefreshEvent(Red2RedPointType type, const RedDotData& data);

    Text* redNumText() const { return dotRedPointCount; }
    Node& redPoint() const { return dotStyle->node(); }

    void Bind(Binder& bind) override;

    Red2RedPointType _redPointType = Red2RedPointType::nu;
    Image* dotStyle = nullptr;  // on a child, because it gets hidden
    Text* dotRedPointCount = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static inline PerRun<std::map<Red2RedPointType, RedDotData>> RedPointDic;
};

}  // namespace reward
