#pragma once

#include <httplib.h>

#include <thread>

namespace support {

// A real server on a free loopback port. Add the routes, then Start.
template <class Server = httplib::Server>
class LocalServer : public Server {
public:
    using Server::Server;
    ~LocalServer() override {
        this->stop();
        if (thread_.joinable()) thread_.join();
    }

    // Returns "127.0.0.1:PORT".
    std::string Start() {
        const int port = this->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running()) std::this_thread::yield();
        return "127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread thread_;
};

}  // namespace support
