/*
 * Runs HTTP requests on libcurl's multi interface, without blocking the frame loop. Send adds a
 * Transfer to a list, and its constructor hands a configured easy handle to the shared multi
 * handle. Poll lets curl move bytes, turns its completion messages into responses, applies the
 * time limits and then runs the callbacks. A transfer has ended once its easy handle is released,
 * by a reply or a failure, and it stays listed until Poll delivers it. WaitForReplies drives curl
 * in a loop but leaves delivery to the next Poll.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <list>

#include "engine/runtime.h"

namespace engine {
namespace {

// 16 * 1,048,576 = 16,777,216 bytes. A body of exactly that size passes; one byte more ends the
// transfer.
constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMillis = 2;
constexpr const char* kTimedOut = "Request timeout";

// The unsigned char parameters matter: tolower is undefined for the negative values that a plain
// char may hold.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const std::string* FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return &value;
    }
    return nullptr;
}

// Tokens from a server are sent back in headers; a line break in one would forge further headers.
bool IsOneLine(std::string_view text) {
    // The explicit length of 3 keeps the zero byte in the set; as a plain literal the view would
    // end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Curl's own parser picks out the host, so port and path play no part: port 8080 on localhost
// still yields "localhost". A URL that cannot be parsed counts as not loopback.
bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
    const std::string name = host;
    curl_free(host);
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

// One request from sending to callback. Curl keeps a pointer to this object for its messages and
// received data, so it must not move while in flight; hence the deleted copy and the std::list
// that holds it. The multi handle must outlive it, since Release uses that.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Http::Callback done)
        : multi_(multi), request_(std::move(request)), done_(std::move(done)) {
        const bool wellFormed =
            IsOneLine(request_.url + request_.method) && std::ranges::all_of(request_.headers, [](auto& h) {
                return IsOneLine(h.first) && IsOneLine(h.second);
            });
        // When the check or curl_easy_init fails, easy_ stays null: the transfer is finished at
        // once, never joins the multi handle, and its error is delivered like other results.
        if (wellFormed) easy_ = curl_easy_init();
        if (!easy_) {
            Fail("Malformed request");
            return;
        }
        Configure();
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { Release(); }

    const std::string& url() const { return request_.url; }
    bool finished() const { return easy_ == nullptr; }
    // A request that fails at once in frame 7 is held back by the frame test until a Poll in frame
    // 8.
    bool deliverable() const { return finished() && sentFrame_ != Rt().clock().frame(); }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            Fail(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
            return;
        }
        // Must be a long, because curl writes one through the pointer. Status and headers are read
        // before Release, which destroys the handle that owns them.
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (status >= 400) response_.error = fmt::format("HTTP {}", status);
        // Request -1 means the last one, so after redirects only the final reply's headers are
        // taken.
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
            // curl 7 leaves the line's carriage return in an empty value.
            const std::string_view value = header->value;
            response_.headers.emplace_back(header->name, value.substr(0, value.find('\r')));
        }
        Release();
    }

    // Replaces the whole response, so the status is 0 again and a half-received body is dropped.
    void Fail(std::string reason) {
        response_ = {.error = std::move(reason)};
        Release();
    }

    void CheckDeadlines(double now) {
        if (finished()) return;
        curl_off_t sent = 0;
        curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &sent);
        const size_t moved = static_cast<size_t>(sent) + response_.body.size();
        // Bytes in either direction count as progress. With the last byte at 104 s and a stall
        // limit of 10, the first check at 114 s or later fails the transfer; a timeoutSeconds of
        // 12 on a request sent at 100 s ends it from 112 s on, even while bytes flow.
        if (std::exchange(bytesMoved_, moved) != moved) progressTime_ = now;

        const bool late = request_.timeoutSeconds > 0 && now - sentTime_ >= request_.timeoutSeconds;
        if (late || now - progressTime_ >= Http::kStallSeconds) Fail(kTimedOut);
    }

    void Deliver() {
        if (done_) RunGuarded([&] { done_(response_); });
    }

private:
    void Configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // A download begun as https: may not be redirected to plain http.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         request_.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a transfer waits for its name look-up, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (IsLoopback(request_.url)) {
            curl_easy_setopt(easy_, CURLOPT_PROXY, "");
            // An idle connection would tie up one of a local server's few threads.
            curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
        }
        // Set after the loopback case, so that a proxy named in the request wins there too.
        if (!request_.proxy.empty()) curl_easy_setopt(easy_, CURLOPT_PROXY, request_.proxy.c_str());
        if (!request_.method.empty()) curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        // Changing the method's name alone would leave curl waiting for a body that a reply to
        // HEAD announces but never carries.
        if (request_.method == "HEAD") curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        if (request_.body) {
            // The size is given because curl would otherwise stop at the first zero byte. Curl
            // does not copy the body; request_ keeps it alive.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body->size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->data());
        } else if (request_.headers.empty()) {
            // Only plain downloads are redirected: a body or header may hold what is meant for one host.
            curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        }

        // To curl, "Name;" is a header with an empty value and "Name:" removes one of its defaults.
        for (const auto& [name, value] : request_.headers) {
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        }
        if (!FindHeader(request_.headers, "Content-Type")) AddHeaderLine("Content-Type:");
        // Keeps curl from asking leave with "Expect: 100-continue" and waiting for the answer
        // before it sends a larger body.
        AddHeaderLine("Expect:");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerLines_);
    }

    void AddHeaderLine(const std::string& line) {
        headerLines_ = curl_slist_append(headerLines_, line.c_str());
    }

    static size_t Receive(char* data, size_t, size_t size, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response_.body;
        // Returning less than was offered makes curl abort with CURLE_WRITE_ERROR, which Finish
        // reports as a reply that is too large.
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    // May be called repeatedly. The handle leaves the multi handle before its cleanup, and the
    // header list is freed last because curl only borrows it.
    void Release() {
        if (!easy_) return;
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
        curl_slist_free_all(headerLines_);
    }

    CURLM* const multi_;
    const HttpRequest request_;
    const Http::Callback done_;
    const int64_t sentFrame_ = Rt().clock().frame();
    const double sentTime_ = Rt().clock().unscaledTime();
    double progressTime_ = sentTime_;
    size_t bytesMoved_ = 0;
    CURL* easy_ = nullptr;
    curl_slist* headerLines_ = nullptr;
    HttpResponse response_;
};

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const std::string* value = FindHeader(headers, name);
    return value ? *value : std::string();
}

struct Http::Impl {
    Impl() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Impl() {
        // Transfers must go while the multi handle still exists; left to the member's own
        // destruction, they would be released after its cleanup.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Finish removes the handle, which invalidates the message, so the result is passed by
            // value and the message is not touched again.
            if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
        }
    }

    CURLM* multi = nullptr;
    std::list<Transfer> transfers;  // in the order of their requests
};

Http::Http() : impl_(std::make_unique<Impl>()) {}
Http::~Http() = default;

// Called from a callback, this does not reach the replies that Poll has already moved to its own
// list; those are still delivered.
void Http::CancelAll() {
    impl_->transfers.clear();
}

void Http::Send(HttpRequest request, Callback done) {
    impl_->transfers.emplace_back(impl_->multi, std::move(request), std::move(done));
}

void Http::Poll() {
    auto& transfers = impl_->transfers;
    if (transfers.empty()) return;
    impl_->Advance();

    // A separate list lets callbacks call Send or CancelAll without disturbing the loop. Splicing
    // relinks the nodes and moves no Transfer.
    std::list<Transfer> arrived;
    for (auto next = transfers.begin(); next != transfers.end();) {
        // The iterator steps on before the splice, after which this node belongs to the other
        // list.
        const auto transfer = next++;
        transfer->CheckDeadlines(Rt().clock().unscaledTime());
        if (transfer->deliverable()) arrived.splice(arrived.end(), transfers, transfer);
    }
    for (Transfer& transfer : arrived) transfer.Deliver();
}

void Http::WaitForReplies(const std::function<bool(const std::string& url)>& isHeld) {
    if (impl_->transfers.empty()) return;
    const auto awaited = [&](const Transfer& transfer) {
        return !transfer.finished() && !(isHeld && isHeld(transfer.url()));
    };
    // Real time, since a manual clock need not advance while this blocks. The limit covers the
    // whole wait, not each request.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStallSeconds);

    for (impl_->Advance(); std::ranges::any_of(impl_->transfers, awaited); impl_->Advance()) {
        if (std::chrono::steady_clock::now() >= limit) {
            for (Transfer& transfer : impl_->transfers) {
                if (awaited(transfer)) transfer.Fail(kTimedOut);
            }
            return;
        }
        curl_multi_poll(impl_->multi, nullptr, 0, kWaitSliceMillis, nullptr);
    }
}

// The callback shares ownership of the slot, so a reply has somewhere to go even if the Fetch is
// destroyed first.
Fetch::Fetch(const HttpRequest& request) : response_(std::make_shared<std::optional<HttpResponse>>()) {
    Rt().http().Send(request, [slot = response_](const HttpResponse& response) { *slot = response; });
}

}  // namespace engine
