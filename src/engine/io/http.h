#pragma once

// The HTTP client: http and https only, certificates checked. A result, failure included, always arrives on
// the main thread in a later frame than the call; results of one frame arrive in the order of their requests.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  // makes it a POST; may hold zero bytes
    HttpHeaders headers;              // sent in this order
    double timeoutSeconds = 0;        // on the runtime's unscaled clock; 0: only the stall limit applies
    std::string method;               // when it is neither of the GET and POST that the body decides between
    std::string proxy;                // "host:port"; default: the system's, but none for loopback
};

struct HttpResponse {
    int status = 0;
    std::string error;  // empty on success; a status of 400 or more is an error
    std::string body;
    HttpHeaders headers;

    bool ok() const { return error.empty(); }
    // Ignores case; empty when absent.
    std::string Header(std::string_view name) const;
};

class Http {
public:
    static constexpr double kStallSeconds = 10;
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    void Send(HttpRequest request, Callback done);
    // Moves the transfers on without blocking and delivers what has finished.
    void Poll();
    // Drops every request in flight; their callbacks never run.
    void CancelAll();
    // For a manual clock: blocks until every request in flight has finished, so that the next Poll delivers
    // it. Requests for which `isHeld` says that their server is holding them are left to their time-outs.
    void WaitForReplies(const std::function<bool(const std::string& url)>& isHeld = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// In a routine: HttpResponse response = co_await Fetch(request);
// Build the request in a statement of its own: g++ 12 destroys braced temporaries in a co_await twice.
class Fetch : public Wait {
public:
    explicit Fetch(const HttpRequest& request);
    bool Ready() override { return response_->has_value(); }
    HttpResponse await_resume() { return std::move(**response_); }

private:
    std::shared_ptr<std::optional<HttpResponse>> response_;
};

}  // namespace engine
