/*
 * Checks the gallery's scenes in two ways: against stored pictures, and between the two kinds of
 * render target. Each scene is built in a fresh harness and stepped three frames before its pixels
 * are read, so nothing carries over from one scene to the next.
 */
#include "engine/HeadlessHarness.h"
#include "engine/RenderTarget.h"
#include "engine/Window.h"
#include "engine/demo/Gallery.h"
#include "support/GoldenImage.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace Corvane::Engine::Testing {
namespace {

using Demo::GalleryScenes;

DeviceProfile SceneScreen() {
    return DeviceProfile::ForWindow(Demo::GallerySceneSide, Demo::GallerySceneSide, 160);
}

// Each picture of the gallery, drawn offscreen, matches its reviewed PNG.
TEST(GalleryTest, EveryPictureMatchesItsReviewedPng) {
    for (const auto& info : GalleryScenes()) {
        SCOPED_TRACE(info.name);
        HeadlessHarness h(SceneScreen());
        Demo::BuildGallerySceneCanvas(info.scene);
        h.Step(3);
        Corvane::Testing::ExpectMatchesGolden(h.target(), std::string("gallery_") + info.name + ".png", 8,
                                              40);
    }
}

// The window draws the same pixels as the offscreen target, scene by scene.
TEST(GalleryTest, WindowAndOffscreenDrawTheSamePixels) {
    // The dummy driver must be chosen before the window opens; with it SDL needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const auto& info : GalleryScenes()) {
        SCOPED_TRACE(info.name);
        HeadlessHarness h(SceneScreen());
        Demo::BuildGallerySceneCanvas(info.scene);
        h.Step(3);
        auto window = Window::Open("gallery", Demo::GallerySceneSide, Demo::GallerySceneSide);
        window->Attach(h.host());
        h.host().StepFrames(1, 1.0f / 60.0f);
        RenderTarget* drawn = h.host().renderTarget();
        // Attaching must have given the host another target, otherwise the loop below would
        // compare a picture with itself.
        ASSERT_NE(drawn, &h.target());
        int differing = 0;
        for (int y = 0; y < h.target().height(); ++y) {
            for (int x = 0; x < h.target().width(); ++x) {
                const Pixel a = h.target().GetPixel(x, y);
                const Pixel b = drawn->GetPixel(x, y);
                // A pixel counts once when red, green or blue is more than 2 apart; 100 against
                // 102 still passes.
                differing += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
            }
        }
        EXPECT_EQ(differing, 0);
        // The window is declared after the harness and so is destroyed first. The host gets the
        // harness's target back while both still exist.
        h.host().SetRenderTarget(&h.target());
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
