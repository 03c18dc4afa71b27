/*
 * One shared component that opens the certification window by name through the UI.
 */
#pragma once

#include "reward/core/prelude.h"

namespace reward {

class CertificationManager : public framework::SingletonComponent<CertificationManager> {
public:
    void OpenCertification() { UI().OpenUI("CertificationWindow"); }
};

}  // namespace reward
