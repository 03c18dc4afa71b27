#pragma once

#include <string>
#include <string_view>

namespace services {

// Base of the reporters that post raw, framed bytes.
class HttpReport {
public:
    // Nobody learns the outcome: a report that fails is lost.
    static void HttpPost(const std::string& url, std::string_view payload, int timeOutMillis);

    std::string severUrl;
    int timeOut = 5000;  // milliseconds
};

}  // namespace services
