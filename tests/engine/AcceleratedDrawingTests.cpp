// The window's renderer: the accelerated one where it can be made, the
// software one when asked or when there is none, and a renderer lost at run
// time made again (or given up for the software one) without a crash. The
// accelerated cases run on SDL's offscreen video driver, which needs no
// display, and are skipped where it gives no accelerated renderer.

#include "core/log/EngineConsole.h"
#include "engine/AcceleratedTarget.h"
#include "engine/HeadlessHarness.h"
#include "engine/RenderTarget.h"
#include "engine/Window.h"
#include "engine/demo/Gallery.h"
#include "support/GoldenImage.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

constexpr int Side = Demo::GallerySceneSide;

// Every line written to the engine's log while it lives.
class LogLines {
public:
    LogLines() {
        _previous = Log::EngineConsole::SetSink([this](Log::ConsoleLevel level, const std::string& text) {
            lines.push_back({level, text});
        });
    }
    ~LogLines() { Log::EngineConsole::SetSink(_previous); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    int Count(Log::ConsoleLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& [l, text] : lines) {
            n += l == level && text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::vector<std::pair<Log::ConsoleLevel, std::string>> lines;

private:
    Log::EngineConsole::Sink _previous;
};

// The environment and SDL hints a case sets, put back after it.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv("TALLYRUN_RENDERER")) {
            _renderer = v;
        }
        unsetenv("TALLYRUN_RENDERER");
    }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (_renderer) {
            setenv("TALLYRUN_RENDERER", _renderer->c_str(), 1);
        } else {
            unsetenv("TALLYRUN_RENDERER");
        }
    }
    // Whether an accelerated renderer can be made offscreen here.
    static bool AcceleratedAvailable() {
        auto probe = Corvane::Testing::OffscreenGpuTarget(8, 8);
        if (!probe) {
            std::cout << "no accelerated renderer: " << probe.Error().message << '\n';
        }
        return static_cast<bool>(probe);
    }
    // Windows open on this SDL video driver, whatever another test left in
    // the environment.
    static void UseVideoDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE);
    }
    // Pixels of two targets of the same size off by more than 16 in a channel.
    static int Differing(const RenderTarget& a, const RenderTarget& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const Pixel p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                n += std::abs(p.r - q.r) > 16 || std::abs(p.g - q.g) > 16 || std::abs(p.b - q.b) > 16;
            }
        }
        return n;
    }

private:
    std::optional<std::string> _renderer;
};

// A gallery scene drawn offscreen in software, and a window over the same
// host to draw it again.
struct SceneInWindow {
    explicit SceneInWindow(Demo::GalleryScene scene) : harness(DeviceProfile::ForWindow(Side, Side, 160)) {
        Demo::BuildGallerySceneCanvas(scene);
        harness.Step(3);
        window = Window::Open("renderer", Side, Side);
        window->Attach(harness.host());
        harness.host().StepFrames(1, 1.0f / 60.0f);
    }
    ~SceneInWindow() { harness.host().SetRenderTarget(&harness.target()); }
    RenderTarget& drawn() { return *harness.host().renderTarget(); }
    // Lets the window take an event as its loop would, then draws a frame.
    void Deliver(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        window->PumpEvents(harness.host());
        harness.host().StepFrames(1, 1.0f / 60.0f);
    }
    HeadlessHarness harness;
    std::unique_ptr<Window> window;
};

TEST_F(RendererTest, AWindowDrawsOnTheGpuUnlessAskedOrUnableAndSaysWhichOnce) {
    if (!AcceleratedAvailable()) {
        GTEST_SKIP() << "no accelerated renderer on SDL's offscreen driver here";
    }
    struct Case {
        const char* name;
        const char* variable; // TALLYRUN_RENDERER, or null
        const char* videoDriver;
        bool accelerated;
        int warnings;
    };
    const Case cases[] = {
        {"by default", nullptr, "offscreen", true, 0},
        {"asked for", "accelerated", "offscreen", true, 0},
        {"software asked for", "software", "offscreen", false, 0},
        {"an unknown value: the default, and a warning", "gpu-please", "offscreen", true, 1},
        {"a machine with no GL", nullptr, "dummy", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.variable) {
            setenv("TALLYRUN_RENDERER", c.variable, 1);
        } else {
            unsetenv("TALLYRUN_RENDERER");
        }
        UseVideoDriver(c.videoDriver);
        LogLines log;
        {
            SceneInWindow s(Demo::GalleryScene::SlicedPanels);
            EXPECT_EQ(s.window->accelerated(), c.accelerated);
            EXPECT_EQ(Differing(s.drawn(), s.harness.target()), 0);
            // The offscreen driver's GPU surface keeps its first size, so a
            // resize shows only on the software path here.
            s.window->Resize(Side + 40, Side);
            s.window->PumpEvents(s.harness.host());
            if (!c.accelerated) {
                EXPECT_EQ(s.harness.host().screenWidth(), Side + 40);
            }
            EXPECT_EQ(s.window->accelerated(), c.accelerated) << "a resize keeps the kind of target";
        }
        EXPECT_EQ(log.Count(Log::ConsoleLevel::Warning, "TALLYRUN_RENDERER"), c.warnings);
        EXPECT_EQ(
            log.Count(Log::ConsoleLevel::Log, c.accelerated ? "accelerated renderer" : "software renderer"),
            1)
            << "one line says the choice, also after the resize";
    }
}

// A lost device: a new renderer with every image uploaded again, or, when
// none can be made any more, the software path, with the same picture.
TEST_F(RendererTest, ALostRendererIsMadeAgainOrGivenUpForSoftware) {
    if (!AcceleratedAvailable()) {
        GTEST_SKIP() << "no accelerated renderer on SDL's offscreen driver here";
    }
    UseVideoDriver("offscreen");
    SceneInWindow s(Demo::GalleryScene::ShapeMask);
    ASSERT_TRUE(s.window->accelerated());
    const auto* before = dynamic_cast<AcceleratedTarget*>(&s.drawn());
    ASSERT_NE(before, nullptr);
    const int firstUploads = before->uploads();
    EXPECT_GT(firstUploads, 0);

    s.Deliver(SDL_RENDER_TARGETS_RESET);
    auto* same = dynamic_cast<AcceleratedTarget*>(&s.drawn());
    ASSERT_EQ(same, before) << "lost target textures are made again in place";
    EXPECT_GT(same->uploads(), firstUploads) << "every image uploaded again";
    EXPECT_LE(Differing(s.drawn(), s.harness.target()), Side * Side / 500);

    s.Deliver(SDL_RENDER_DEVICE_RESET);
    auto* remade = dynamic_cast<AcceleratedTarget*>(&s.drawn());
    ASSERT_NE(remade, nullptr) << "a new accelerated renderer";
    EXPECT_GT(remade->uploads(), 0) << "its images uploaded again";
    EXPECT_LE(Differing(s.drawn(), s.harness.target()), Side * Side / 500);

    // No accelerated renderer any more: SDL makes the software one it is
    // told to, which the window does not take as accelerated.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    LogLines log;
    s.Deliver(SDL_RENDER_DEVICE_RESET);
    EXPECT_FALSE(s.window->accelerated());
    EXPECT_EQ(Differing(s.drawn(), s.harness.target()), 0);
    EXPECT_EQ(
        log.Count(Log::ConsoleLevel::Log, "software renderer (the software renderer is not accelerated)"), 1);
}

// Masks are layers of the renderer: a shape mask and nested masks on the
// GPU give the software pictures (no pass over the pixels on the CPU).
TEST_F(RendererTest, MaskLayersOnTheGpuGiveTheSoftwarePicture) {
    if (!AcceleratedAvailable()) {
        GTEST_SKIP() << "no accelerated renderer on SDL's offscreen driver here";
    }
    UseVideoDriver("offscreen");
    for (const auto scene : {Demo::GalleryScene::ShapeMask, Demo::GalleryScene::NestedMasks}) {
        SceneInWindow s(scene);
        ASSERT_TRUE(s.window->accelerated());
        EXPECT_LE(Differing(s.drawn(), s.harness.target()), Side * Side / 500);
        // A second frame draws only what changed: nothing, and it still shows the same.
        s.harness.host().StepFrames(1, 1.0f / 60.0f);
        EXPECT_LE(Differing(s.drawn(), s.harness.target()), Side * Side / 500);
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
