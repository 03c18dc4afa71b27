#include "services/report/http_report.h"

#include "services/report/byte_buffer.h"
#include "services/report/http_request.h"

namespace services {
namespace {

constexpr size_t kShortFrameLimit = 32768;
constexpr size_t kShortFrameOverhead = 4;
constexpr size_t kLongFrameOverhead = 8;

// A short frame is the payload and four zero bytes, with no header. A long one is two zero bytes, the frame's
// size in four bytes, the payload and two zero bytes.
std::string Frame(std::string_view payload) {
    const bool isLong = payload.size() + kShortFrameOverhead >= kShortFrameLimit;
    std::string frame(payload.size() + (isLong ? kLongFrameOverhead : kShortFrameOverhead), '\0');
    ByteBuffer buffer(frame.size());
    if (isLong) {
        buffer.PutShort(0);
        buffer.PutShort(static_cast<uint16_t>(frame.size() >> 16));
        buffer.PutShort(static_cast<uint16_t>(frame.size()));
    }
    buffer.Put(payload);
    buffer.Flip();
    buffer.Get(frame);
    return frame;
}

}  // namespace

void HttpReport::HttpPost(const std::string& url, std::string_view payload, int timeOutMillis) {
    HTTPRequest request(url, "POST", timeOutMillis, nullptr);
    request.SetPostBytes(Frame(payload));
    request.Start();
}

}  // namespace services
