// An HTTP listener on a free loopback port that starts and stops within milliseconds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sandbox {

struct HttpRequest {
    std::string path, body;
    std::function<std::string(const char* name)> header;  // empty when absent
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    std::string contentType = "application/octet-stream";
};

class HttpListener {
public:
    HttpListener();   // takes the port
    ~HttpListener();  // waits for the requests being handled

    // Each request gets its own thread, so `handler` may block.
    void Start(std::function<HttpReply(const HttpRequest&)> handler);
    const std::string& url() const { return url_; }

private:
    class Server;
    std::unique_ptr<Server> server_;
    std::string url_;
};

}  // namespace sandbox
