// A sandbox on a manual clock, and a bare client that speaks to it over HTTP.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/temp_dir.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class SandboxTest : public testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    struct Response {
        int status = 0;
        std::string body, serverTimestamp;
    };

    static constexpr int64_t kDaySeconds = 86400;

    SandboxTest();

    void Restart();
    void Wait(int64_t seconds) { nowMs += seconds * 1000; }

    Response Get(const std::string& path);
    Response Post(const std::string& path, const std::string& body,
                  const std::map<std::string, std::string>& headers = {});
    // A reward request. Gives the decoded reply, or {"status": N} when there is none.
    Json Send(const std::string& path, const Json& fields = Json::object());
    // A reward request whose body is any text, signed and scrambled as the client would.
    Response SendText(const std::string& path, const std::string& text);
    // Gives the account, and adopts its id and token.
    Json Register(const std::string& supported);
    void RegisterAndBind(const std::string& supported);
    Json Account() const { return Json::parse(server->account()); }

    engine::TempDir folder;
    std::atomic<int64_t> nowMs = 1'700'042'400'000;  // Wednesday, 10:00 UTC
    std::unique_ptr<Sandbox> server;
    int64_t userId = 0;
    std::string letter, token, device = "phone", md5Key = "signing-key";
};

}  // namespace sandbox
