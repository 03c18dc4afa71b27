#include "reward/core/net/lang_util.h"

namespace reward {

std::string RedPacketMyLangUtil::Encrypt(std::string_view text, std::string_view key) {
    std::string result(text);
    if (key.empty()) return result;
    for (size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
    return result;
}

}  // namespace reward
