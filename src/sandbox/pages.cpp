#include "sandbox/pages.h"

#include <string>

namespace sandbox {
namespace {

struct Page {
    const char* path;
    const char* title;
    const char* text;  // paragraphs, one a line
};

// clang-format off
constexpr Page kPages[] = {
    {kUserAgreementPage, "用户协议",
     "欢迎使用本游戏。本页面由本地沙盒提供，用于演示。\n"
     "游戏内的红包、金币与提现金额均为模拟，不会真实到账，也不涉及任何付费。\n"
     "请勿使用外挂或其他作弊手段；一经发现，相关奖励将被判定无效。\n"
     "继续使用本游戏，即表示您已阅读并同意本协议。"},
    {kPrivacyPolicyPage, "隐私政策",
     "本页面由本地沙盒提供，用于演示。\n"
     "在沙盒中，游戏只与本机上的模拟服务器通信，您的设备信息与游戏记录不会离开本机。\n"
     "游戏数据保存在本机的数据文件夹中，删除该文件夹即可清除全部数据。"},
    {kCancellationPage, "用户账号注销协议",
     "本页面由本地沙盒提供，用于演示。\n"
     "注销账号后，您将无法再以此账号登录，账号内的全部数据（包括红包余额）将被清除且无法恢复。\n"
     "请在勾选同意并确认之前慎重考虑。"},
};
// clang-format on

std::string Html(const Page& page) {
    std::string body;
    for (std::string_view rest = page.text; !rest.empty();) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        body += "<p>" + std::string(rest.substr(0, end)) + "</p>\n";
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return std::string("<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">") +
           "<meta name=\"viewport\" content=\"width=device-width\"><title>" + page.title +
           "</title></head>\n" +
           "<body style=\"max-width:40em;margin:2em auto;padding:0 "
           "1em;line-height:1.7;font-family:sans-serif\">\n" +
           "<h1>" + page.title + "</h1>\n" + body + "</body></html>\n";
}

}  // namespace

std::optional<HttpReply> ServePage(std::string_view path) {
    for (const Page& page : kPages) {
        if (path == page.path)
            return HttpReply{.body = Html(page), .contentType = "text/html; charset=utf-8"};
    }
    return std::nullopt;
}

}  // namespace sandbox
