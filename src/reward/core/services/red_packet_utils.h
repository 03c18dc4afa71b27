#pragma once

#include <string>

#include "reward/core/prelude.h"

namespace reward {

struct TaskTemplate;

struct RedPacketUtils {
    static constexpr float animEuler = 15;  // degrees from one side of a shake to the other
    static constexpr float animTime = 0.1f;

    // "3", "1.5", "1.25".
    static std::string GetMoneySHow(double money);
    // The same, but whole amounts up to 10 keep a decimal: "8.0".
    static std::string GetMoneySHow2(double money);
    // In single precision, so not for comparing with a price.
    static double ChangeTicketToMoney(int tickets);

    // Six swings and a rest, `loopTime` times; -1 repeats forever.
    static Tween AddShakeAnim(Node& transform, int loopTime);
    // Shows a packet, which drops in from above, rests, and shrinks into the icon at that place.
    static Tween AddArrivalAnim(Node& packet, Vec2 iconWorldPosition);
    // Whether no window lies above the main-screen overlay of strategy B, C or D.
    static bool IsBackTopWindow();
    static void AddFWindowDelayClose(Node& closeBtn) { closeBtn.SetActive(false); }
};

// Orders tasks: claimable, in progress, received.
struct ReverseComparer {
    static int Compare(const TaskTemplate& x, const TaskTemplate& y);
    bool operator()(const TaskTemplate& x, const TaskTemplate& y) const { return Compare(x, y) < 0; }
};

}  // namespace reward
