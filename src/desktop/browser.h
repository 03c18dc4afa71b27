#pragma once

// The desktop's stand-in for a phone's web view: the page opens in the user's own browser.

#include <string>

namespace desktop {

// Hands an http or https address to the desktop's usual opener as its only argument, with no shell between.
// False for any other address, or when there is no opener to run; a browser that the opener then fails to
// find goes unnoticed, as it does not wait for the page.
bool OpenInBrowser(const std::string& url, const std::string& opener = "xdg-open");

}  // namespace desktop
