#pragma once

// The pages that the game links to: its agreements and policy, as short texts that a browser shows.

#include <optional>
#include <string_view>

#include "sandbox/http_listener.h"

namespace sandbox {

inline constexpr const char* kUserAgreementPage = "/pages/user-agreement.html";
inline constexpr const char* kPrivacyPolicyPage = "/pages/privacy-policy.html";
inline constexpr const char* kCancellationPage = "/pages/account-cancellation.html";

// The page at this path, if there is one.
std::optional<HttpReply> ServePage(std::string_view path);

}  // namespace sandbox
