#include "reward/core/net/lang_util.h"

#include "framework/util/json_text_util.h"

namespace reward {

std::string RedPacketMyLangUtil::Encrypt(std::string_view text, std::string_view key) {
    return framework::JsonTextUtil::Conversion(std::string(text), key);
}

}  // namespace reward
