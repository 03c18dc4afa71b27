#pragma once

#include <memory>

#include "engine/io/json.h"
#include "reward/core/state/kept.h"

namespace reward {

class CGBase;

// A reply of the reward server: a plain record, filled by field name. Copy it to keep it.
struct GCBase {
    GCBase() = default;
    GCBase(const GCBase&) = default;
    GCBase& operator=(const GCBase&) = default;
    virtual ~GCBase() = default;

    // False when the reply lacks what makes it an answer, such as a nested record that does not read; it then
    // counts as a failed request.
    virtual bool Readable() const { return true; }

    // The request that this answers; null for a record that did not come as a reply of its own.
    std::shared_ptr<const CGBase> request;
};

}  // namespace reward
