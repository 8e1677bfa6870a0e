// The engine demo: shows the demo tree (or, with --gallery, the gallery of
// pictures; with --widgets, the widgets screen) in a resizable window, or
// draws it offscreen with --headless, runs an input script and saves a frame.

#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/common/ToolCli.h"

#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/Window.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/demo/DemoTree.h"
#include "engine/demo/DemoWidgets.h"
#include "engine/demo/Gallery.h"

using namespace Corvane::Engine;

namespace {

// The exit codes every tool shares.
constexpr int Done = 0;
constexpr int WorkFailed = 1;
constexpr int BadInput = 2;

std::string Footer() {
    return R"(Tap a cell of the board to light it up; tap it again to put it back.
With --widgets: buttons that show their states (the first switches the
third on and off), a group of three toggles, and a play area where each tap
bursts sparks and beeps.

)" + HeadlessHarness::ScriptHelp() + R"(
Example: light the middle cell and save the picture
  printf 'tap 187 373\nscreenshot lit.png\n' > taps.txt
  tallyrun-enginedemo --headless --script taps.txt

Example: save the gallery of sliced, tiled and filled images, masks, meshes,
lines and a camera picture
  tallyrun-enginedemo --gallery --headless --width 1320 --height 660 --screenshot gallery.png

Exit codes: 0 done, 1 the work failed (a file could not be written),
2 usage or bad input (an unknown option, a script that cannot be read or run).)";
}

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "tallyrun-enginedemo: %s\n", message.c_str());
    return code;
}

void BuildScene(bool gallery, bool widgets) {
    if (gallery) {
        Demo::BuildGallery();
    } else if (widgets) {
        Demo::BuildWidgetsDemo();
    } else {
        Demo::BuildDemoTree();
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows the engine's demo tree or its gallery of pictures: in a window, or offscreen with --headless."};
    app.footer(Footer());
    bool headless = false;
    bool widgets = false;
    int frames = 0;
    std::string screenshot;
    std::string script;
    int width = 375;
    int height = 667;
    bool gallery = false;
    app.add_flag("--headless", headless, "Draw offscreen; no display is needed");
    app.add_flag("--gallery", gallery, "Show the gallery of pictures instead of the demo tree");
    app.add_flag("--widgets", widgets, "Show the widgets screen instead of the demo tree")->excludes("--gallery");
    app.add_option("--frames", frames, "Frames to run (0: until the window closes; 60 headless)")->check(Corvane::Tallyrun::Tools::AtLeast(0));
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--script", script, "Input script to run (needs --headless; the syntax is below)");
    app.add_option("--width", width, "Screen width in pixels")->check(Corvane::Tallyrun::Tools::AtLeast(1));
    app.add_option("--height", height, "Screen height in pixels")->check(Corvane::Tallyrun::Tools::AtLeast(1));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return Done;
    } catch (const CLI::ParseError& e) {
        return Fail(BadInput, std::string(e.what()) + " (see --help)");
    }
    if (!script.empty() && !headless) {
        return Fail(BadInput, "--script needs --headless: a script drives the offscreen demo, not the window");
    }

    try {
        if (headless) {
            HeadlessHarness harness(DeviceProfile::ForWindow(width, height, 160));
            harness.host().SetClearColor(0.08f, 0.08f, 0.1f);
            BuildScene(gallery, widgets);
            harness.Step(frames > 0 ? frames : 60);
            if (!script.empty()) {
                std::ifstream in(script);
                if (!in) {
                    return Fail(BadInput, "cannot read the script " + script);
                }
                if (auto ran = harness.RunScript(in); !ran) {
                    const bool written = ran.Error().reason == ScriptFailure::CannotWrite;
                    return Fail(written ? WorkFailed : BadInput, script + ", " + ran.Error().message);
                }
            }
            if (!screenshot.empty()) {
                if (auto saved = harness.Screenshot(screenshot); !saved) {
                    return Fail(WorkFailed, "cannot write " + screenshot + ": " + saved.Error().message);
                }
            }
            return Done;
        }
        Gamehost host(DeviceProfile::ForWindow(width, height, 160));
        host.SetClearColor(0.08f, 0.08f, 0.1f);
        auto window = Window::Open("Tallyrun engine demo", width, height);
        window->Attach(host);
        MixerAudioBackend::InstallWhereADeviceOpens();
        BuildScene(gallery, widgets);
        window->RunLoop(host, frames);
        if (!screenshot.empty()) {
            if (auto saved = host.renderTarget()->SavePng(screenshot); !saved) {
                return Fail(WorkFailed, "cannot write " + screenshot + ": " + saved.Error().message);
            }
        }
        return Done;
    } catch (const std::exception& e) {
        return Fail(WorkFailed, e.what());
    }
}
