#pragma once

#include <memory>

#include "engine/core/per_run.h"

namespace reward {

// The last record of its kind in this run. Until there is one it is false, and reads as a blank record.
//
//     GCRedRain::gcRedRain = reply;        GCRedRain::gcRedRain->rainMoney
template <class T>
class Kept {
public:
    void operator=(T record) {
        // In place, so that a reference taken earlier stays good.
        **this = std::move(record);
        *present_ = true;
    }
    explicit operator bool() const { return *present_; }
    T& operator*() const {
        if (!*record_) *record_ = std::make_shared<T>();
        return **record_;
    }
    T* operator->() const { return &**this; }

private:
    engine::PerRun<std::shared_ptr<T>> record_;
    engine::PerRun<bool> present_;
};

}  // namespace reward
