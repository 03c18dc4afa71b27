/*
 * Draws one scene twice, with SDL's renderer and with the software painter, and checks that the
 * two pictures agree except for a few pixels. Picture does one such run with a runtime of its own.
 */
#include "engine/gfx/display.h"

#include <gtest/gtest.h>

#include "engine/io/temp_dir.h"
#include "engine/widgets.h"

namespace {

engine::Bitmap Picture(bool inWindow) {
    const engine::TempDir dataDir;
    engine::Runtime runtime({.dataDir = dataDir.path(),
                             .screenSize = glm::ivec2(540, 960),
                             .headless = !inWindow,
                             .quietLog = true});
    // Makes sure the intended painter is at work; otherwise the test could compare one painter
    // with itself.
    EXPECT_EQ(runtime.display().gpuRenderer() != nullptr, inWindow);
    engine::InstantiateXml(R"(
        <Canvas>
          <Dialog title="提示">
            <Image color="#0000FF80" size="600" rotation="30"/>
            <Image sprite="Reward/seal" fill="radial" fillAmount="0.6" at="0 300"/>
            <Mask size="300 200" at="0 -300"><Image sprite="Reward/piggy" color="#80FF80" fillAmount="0.7"/></Mask>
          </Dialog>
          <Image sprite="Game/glow" size="800" at="-200 -450"/>
          <Image sprite="Game/glow" color="#FFD77A" size="700" rotation="20" at="250 -550"/>
          <Image color="#2E313C" size="1080 160" at="0 120"/>
          <Image color="#FFD77AC0" size="1080 160" at="0 -60"/>
        </Canvas>)");
    return runtime.display().Capture();
}

// Naming a driver makes the display use SDL's renderer, as it does with a graphics card.
TEST(Display, BothPaintersDrawTheSamePicture) {
    // Set before the first runtime starts, and removed afterwards so that later tests do not
    // inherit them.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const engine::Bitmap byRenderer = Picture(true), inSoftware = Picture(false);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");

    ASSERT_EQ(byRenderer.size, inSoftware.size);
    size_t differing = 0;
    for (size_t i = 0; i < inSoftware.pixels.size(); ++i) {
        // The casts to int keep a negative difference from wrapping round.
        const auto differs = [&](int shift) {
            return std::abs(int(byRenderer.pixels[i] >> shift & 255) -
                            int(inSoftware.pixels[i] >> shift & 255)) > 24;
        };
        differing += differs(0) || differs(8) || differs(16);
    }
    // For 540 x 960 = 518400 pixels the limit is 2592.
    EXPECT_LT(differing, inSoftware.pixels.size() / 200) << "only edges may differ";
}

}  // namespace
