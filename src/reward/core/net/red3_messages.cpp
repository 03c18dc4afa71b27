/*
 * Turns the two list strings of a lottery reply into typed rows, parsing the text on each call.
 */
#include "reward/core/net/red3_messages.h"

#include "reward/core/state/embedded_json.h"

namespace reward {

std::vector<SingleDraw88Template> GCRed3Lottery::ResultAList() const {
    return ParseEmbeddedList<SingleDraw88Template>(resultAList);
}

std::vector<SingleDraw100Template> GCRed3Lottery::ResultBList() const {
    return ParseEmbeddedList<SingleDraw100Template>(resultBList);
}

}  // namespace reward
