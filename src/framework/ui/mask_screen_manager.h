#pragma once

namespace framework {

class WindowBase;

// Puts a black click-mask behind a window's content.
class MaskScreenManager {
public:
    static void Show(WindowBase& screen, float alpha);
};

}  // namespace framework
