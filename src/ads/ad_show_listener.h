#pragma once

// The callback records that travel with an advert request, and the revenue record that comes back.
//
//     AdShowListener listener;
//     listener.onCloseListener += [](const std::string& codeID, const AdInfo* ad) {
//         Pay(ad ? ad->price : 0);
//     };

#include <functional>
#include <string>
#include <vector>

namespace ads {

struct AdInfo {
    double ecpm = 0;
    double price = 0;  // credited for this one impression
    std::string ad_source_id{};
};

// Targets run in the order they were added. What one throws ends the call and reaches the caller.
template <class... Args>
class Multicast {
public:
    // An empty target is ignored.
    Multicast& operator+=(std::function<void(Args...)> target) {
        if (target) targets_.push_back(std::move(target));
        return *this;
    }
    void operator()(Args... args) const {
        const auto targets = targets_;
        for (const auto& target : targets) target(args...);
    }
    explicit operator bool() const { return !targets_.empty(); }

private:
    std::vector<std::function<void(Args...)>> targets_;
};

// The first argument is the id of the advert unit.
using TTListenerParams1 = Multicast<const std::string&>;
using TTListenerParams2 = Multicast<const std::string&, const std::string&>;
using TTListenerParams3 = Multicast<const std::string&, const AdInfo*>;  // null without a revenue record

// The caller fills the fields; the network calls the operations.
struct AdShowListener {
    TTListenerParams1 onAdClickedListener;
    TTListenerParams1 onAdShowListener;
    TTListenerParams1 onDissmissListener;
    TTListenerParams2 onErrorListener;
    TTListenerParams1 onCompleteListener;
    TTListenerParams3 onCloseListener;

    void onAdClicked(const std::string& codeID) const;
    void onAdShow(const std::string& codeID) const;
    void onDissmiss(const std::string& codeID) const;
    void onError(const std::string& codeID, const std::string& message) const;
    void onComplete(const std::string& codeID) const;
    void onClose(const std::string& codeID, const AdInfo* adInfo) const;
};

struct AdLoadListener {
    TTListenerParams1 onSuccessListener;
    TTListenerParams2 onErrorListener;

    void onSuccess(const std::string& codeID) const;
    void onError(const std::string& codeID, const std::string& message) const;
};

}  // namespace ads
