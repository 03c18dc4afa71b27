#include "sandbox/http_listener.h"

#include <httplib.h>

#include <future>
#include <list>

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 16 << 20;

bool IsDone(const std::future<void>& task) {
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A fixed pool could be used up by stalled requests.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        running_.remove_if(IsDone);
        running_.push_back(std::async(std::launch::async, std::move(task)));
    }
    void shutdown() override { running_.clear(); }

private:
    std::list<std::future<void>> running_;
};

}  // namespace

class HttpListener::Server : public httplib::Server {
public:
    // With the library's backlog of 5, a burst of requests waits a second for a retransmission.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    std::future<void> accepting;
};

HttpListener::HttpListener() : server_(std::make_unique<Server>()) {
    server_->new_task_queue = [] { return new ThreadPerConnection; };
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kMaxBodyBytes);
    // An idle connection would delay the shutdown.
    server_->set_keep_alive_max_count(1);
    // The default options let two processes share one port.
    server_->set_socket_options([](socket_t) {});
    const int port = server_->bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("the sandbox cannot listen on the loopback interface");
    server_->WidenBacklog();
    url_ = std::string("http://") + kLoopback + ":" + std::to_string(port);
}

HttpListener::~HttpListener() {
    server_->stop();
    if (server_->accepting.valid()) server_->accepting.wait();
}

void HttpListener::Start(std::function<HttpReply(const HttpRequest&)> handler) {
    const auto serve = [handler](const httplib::Request& in, httplib::Response& out, std::string body) {
        const HttpReply reply =
            handler({in.path, std::move(body), [&](const char* name) { return in.get_header_value(name); }});
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        out.set_content(reply.body, reply.contentType);
    };
    server_->Get(".*", [serve](const httplib::Request& in, httplib::Response& out) { serve(in, out, {}); });
    // Read by hand, because the library refuses a form-typed body over 8 KB.
    server_->Post(".*", [serve](const httplib::Request& in, httplib::Response& out,
                                const httplib::ContentReader& read) {
        std::string body;
        bool tooLong = false;
        // The library bounds only a declared length, not a chunked body or one that runs to the close.
        const bool complete = read([&](const char* bytes, size_t size) {
            tooLong = size > kMaxBodyBytes - body.size();
            if (!tooLong) body.append(bytes, size);
            return !tooLong;
        });
        if (tooLong) {
            out.status = 413;
        } else if (complete) {
            serve(in, out, std::move(body));
        }
    });

    server_->accepting = std::async(std::launch::async, [this] { server_->listen_after_bind(); });
    // Stopping has no effect on a server that has not begun to run.
    while (!server_->is_running() && !IsDone(server_->accepting)) std::this_thread::yield();
}

}  // namespace sandbox
