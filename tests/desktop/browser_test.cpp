/*
 * Checks that a web address reaches the opener program unaltered as one argument, and that other
 * addresses are refused.
 */
#include "desktop/browser.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/io/temp_dir.h"

namespace desktop {
namespace {

// The opener is a script that tells, through a pipe that the test reads, what it was given.
TEST(BrowserTest, OpenerGetsTheAddressAsItsOnlyArgumentWithNoShellBetween) {
    const engine::TempDir folder;
    const std::filesystem::path pipe = folder.path() / "said", opener = folder.path() / "opener";
    // Opening a named pipe for reading waits for a writer, so getline below holds until the opener
    // has run.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << pipe.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // A shell would split this at the blank and run touch.
    const std::string address = "https://example.org/a b?c=$(touch x);d&e";
    ASSERT_TRUE(OpenInBrowser(address, opener));
    std::string said;
    std::getline(std::ifstream(pipe), said);
    EXPECT_EQ(said, "1|" + address);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x"));
}

TEST(BrowserTest, NothingButAWebAddressReachesTheOpenerAndAMissingOneFails) {
    // /bin/true would succeed, so a false here comes from the address.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "http://a\nb", ""})
        EXPECT_FALSE(OpenInBrowser(url, "/bin/true")) << url;
    EXPECT_FALSE(OpenInBrowser("https://example.org", "/nonexistent/opener"));
}

}  // namespace
}  // namespace desktop
