#pragma once

#include "framework/singletons/singletons.h"

namespace ads {

// From its first frame on, asks for a splash whenever the program returns to the foreground.
class ReenterAd : public framework::SingletonComponent<ReenterAd> {
protected:
    void OnFirstFrame() override;
};

}  // namespace ads
