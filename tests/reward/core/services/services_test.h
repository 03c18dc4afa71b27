#pragma once

#include "engine/scene/scene.h"
#include "reward/core/prelude.h"
#include "reward/core/services/register_services.h"
#include "support/engine_test.h"

namespace reward {

// A bare runtime that knows the services' components, with no controller and no host.
class ServicesTest : public support::EngineTest {
protected:
    ServicesTest() { RegisterServiceComponents(); }

    // Builds the elements on a canvas of their own.
    static Node& Build(const std::string& xml) {
        return engine::InstantiateXml("<Canvas>" + xml + "</Canvas>");
    }
    template <class T>
    static T& Build(const std::string& xml) {
        return *Build(xml).GetInChildren<T>(true);
    }
};

}  // namespace reward
