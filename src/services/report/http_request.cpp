/*
 * Builds one HTTP request step by step and hands a copy of it to the engine's client. The setters
 * just change stored fields, so they must run before Start to have an effect. Start picks the body
 * at that moment, and the engine's answer passes through Outcome before the callback gets it as an
 * HTTPResponse.
 */
#include "services/report/http_request.h"

#include <fmt/format.h>

#include "engine/io/url.h"
#include "engine/runtime.h"

namespace services {
namespace {

// Status 200 returns the body at once and unlogged, except for HEAD. Otherwise the body is
// dropped: a 404 gives code 404 with an empty error, and status 0 gives -1 with the engine's error
// text.
HTTPResponse Outcome(const engine::HttpResponse& response, bool isHead) {
    if (response.status == 200 && !isHead) return {.statusCode = 200, .responseBytes = response.body};

    HTTPResponse outcome{.statusCode = response.status};
    if (response.status == 0) outcome = {.statusCode = -1, .error = response.error};
    if (response.status == 200) outcome.error = response.Header("Content-Length");
    engine::LogInfo(
        fmt::format("Handle Http Callback, code:{0} content:{1}", outcome.statusCode, outcome.error));
    return outcome;
}

}  // namespace

HTTPRequest::HTTPRequest(std::string url, std::string method, int timeoutMillis, Callback callback)
    : request{.url = std::move(url), .timeoutSeconds = timeoutMillis / 1000.0, .method = std::move(method)},
      callback(std::move(callback)) {
    for (char& c : request.method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void HTTPRequest::AddHeader(std::string name, std::string value) {
    // Removes an earlier value first, so that a name is sent once. The match is case-sensitive.
    std::erase_if(request.headers, [&](const auto& header) { return header.first == name; });
    request.headers.emplace_back(std::move(name), std::move(value));
}

void HTTPRequest::SetProxy(const std::string& host, int port) {
    request.proxy = fmt::format("{}:{}", host, port);
}

void HTTPRequest::SetRange(int firstByte) {
    if (firstByte >= 0) AddHeader("Range", fmt::format("bytes={}-", firstByte));
}

void HTTPRequest::AddPostData(std::string_view key, std::string_view value) {
    if (!postBuilder.empty()) postBuilder += '&';
    postBuilder += engine::UrlEncode(key) + '=' + engine::UrlEncode(value);
}

void HTTPRequest::Start() const {
    engine::HttpRequest outgoing = request;
    // Raw bytes win even when they are empty, since value_or asks whether they were set.
    if (request.method == "POST") outgoing.body = postBytes.value_or(postBuilder);
    engine::Rt().http().Send(std::move(outgoing),
                             [done = callback, isHead = request.method == "HEAD"](auto& response) {
                                 const HTTPResponse outcome = Outcome(response, isHead);
                                 if (done) done(outcome);
                             });
}

}  // namespace services
