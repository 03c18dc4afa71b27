#pragma once

// What the core needs of the window layers, which it cannot include, beyond opening windows by name. The
// window layers fill these slots when they register, or as their objects come and go. An empty slot reads as
// absent: it does nothing, and answers false.
//
//     Hooks().addBubble = WhileAlive(*this, &Red6BubblePlane::AddBubble);   // a window layer
//     Hooks().addBubble();                                                  // the core

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reward/core/enums.h"
#include "reward/core/prelude.h"

namespace reward {

class RedPacketListener;
struct GCLogin;
struct GCRed5ReceiveRed;
struct GCRed5RedTrigger;

// A function that may be called while it is empty; it then returns a default value.
template <class Signature>
class Slot;

template <class Result, class... Args>
class Slot<Result(Args...)> {
public:
    Slot& operator=(std::function<Result(Args...)> function) {
        function_ = std::move(function);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(function_); }
    Result operator()(Args... args) const {
        auto function = function_;
        return function ? function(args...) : Result();
    }

private:
    std::function<Result(Args...)> function_;
};

// The enabled nodes of one kind that icons can fly to, in the order they were enabled. A bar or an icon adds
// its node when it is enabled and removes it when it is disabled.
class TargetList {
public:
    void Add(Node& node) { nodes_.emplace_back(node); }
    void Remove(const Node& node) {
        std::erase_if(nodes_, [&](const Weak<Node>& each) { return !each || each.get() == &node; });
    }
    // Both are null when the list is empty.
    Node* First() const { return FirstAlive(nodes_.begin(), nodes_.end()); }
    Node* Last() const { return FirstAlive(nodes_.rbegin(), nodes_.rend()); }

private:
    template <class Iterator>
    static Node* FirstAlive(Iterator begin, Iterator end) {
        auto found = std::find_if(begin, end, [](const Weak<Node>& each) { return each.get() != nullptr; });
        return found == end ? nullptr : found->get();
    }

    std::vector<Weak<Node>> nodes_;
};

// The envelope panel of strategy A, as the core and the host drive it.
class EnvelopePanel : public Component {
public:
    virtual void Init(std::shared_ptr<RedPacketListener> listener, const GCLogin& account) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Offers a packet if one is due. The actions run when a pane next opens and closes.
    virtual void CheckRedPacket(Action openAction, Action closeAction) = 0;
    virtual void OpenRedPacket() = 0;
    virtual void SetRedPos(Vec2 worldPosition) = 0;
};

struct WindowHooks {
    // Strategy A: RedEnvelopeManager, while it exists.
    Weak<EnvelopePanel> envelopePanel;
    // Red1LanguageLocalizationManager::GetString.
    Slot<std::string(const std::string& key)> localizedString;

    // Strategy C: Red3ImageTipManager::ShowTips.
    Slot<void(Red3ImageTipType)> showImageTips;

    // Strategy E: Red5PacketInfo.
    Slot<bool()> checkTimeCanTrigger;
    Slot<void(const GCRed5RedTrigger&)> setTriggerRed;
    Slot<void(const GCRed5ReceiveRed&)> setReceiveRed;

    // Strategy F: Red6BubblePlane::AddBubble, when the plane exists.
    Slot<void()> addBubble;

    TargetList cashBars;          // Red2CashTopPlane
    TargetList goldBars;          // Red2GoldTopPlane
    TargetList piggyBankIcons;    // Red6PiggyBankIcon
    TargetList timedPacketIcons;  // Red5RedPacketIcon
};

WindowHooks& Hooks();

}  // namespace reward
