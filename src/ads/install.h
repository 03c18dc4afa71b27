#pragma once

namespace ads {

// Registers the debug network and the load-time hooks, and tells the trackers where to ask about adverts.
void Install();

}  // namespace ads
