#pragma once

// The reporters' view of the HTTP client. It never logs above the lowest level, so that a failed report
// cannot cause another.

#include "engine/io/http.h"

namespace services {

struct HTTPResponse {
    int statusCode = 0;  // -1 when the request failed
    std::string responseBytes;
    std::string error;  // for a HEAD request, the content length
};

class HTTPRequest {
public:
    using Callback = std::function<void(const HTTPResponse&)>;

    HTTPRequest(std::string url, std::string method, int timeoutMillis, Callback callback);

    void AddHeader(std::string name, std::string value);
    void SetProxy(const std::string& host, int port);
    void SetContentType(std::string type) { AddHeader("Content-Type", std::move(type)); }
    void SetRange(int firstByte);
    void SetPostData(std::string formText) { postBuilder = std::move(formText); }
    void AddPostData(std::string_view key, std::string_view value);
    // Is sent in place of any form data.
    void SetPostBytes(std::string bytes) { postBytes = std::move(bytes); }

    // Returns at once; the callback runs in a later frame, and this object need not live that long.
    void Start() const;

private:
    engine::HttpRequest request;
    Callback callback;
    std::string postBuilder;
    std::optional<std::string> postBytes;
};

}  // namespace services
