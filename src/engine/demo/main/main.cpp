// The engine demo: shows the demo tree in a resizable window, or draws it
// offscreen with --headless and saves a frame.

#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/Window.h"
#include "engine/demo/DemoTree.h"

using namespace Corvane::Engine;

int main(int argc, char** argv) {
    CLI::App app{"Shows the engine's demo tree."};
    bool headless = false;
    int frames = 0;
    std::string screenshot;
    std::string script;
    int width = 375;
    int height = 667;
    app.add_flag("--headless", headless, "Draw offscreen; no display is needed");
    app.add_option("--frames", frames, "Frames to run (0: until the window closes; 60 headless)")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--script", script, "Input script to run headless (tap, drag, key, step, screenshot)");
    app.add_option("--width", width, "Screen width in pixels")->check(CLI::PositiveNumber);
    app.add_option("--height", height, "Screen height in pixels")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        if (headless) {
            HeadlessHarness harness(DeviceProfile::ForWindow(width, height, 160));
            harness.host().SetClearColor(0.08f, 0.08f, 0.1f);
            Demo::BuildDemoTree();
            harness.Step(frames > 0 ? frames : 60);
            if (!script.empty()) {
                std::ifstream in(script);
                if (!in) {
                    std::fprintf(stderr, "cannot read %s\n", script.c_str());
                    return 2;
                }
                if (std::string error = harness.RunScript(in); !error.empty()) {
                    std::fprintf(stderr, "%s: %s\n", script.c_str(), error.c_str());
                    return 2;
                }
            }
            std::string error;
            if (!screenshot.empty() && !harness.Screenshot(screenshot, &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", screenshot.c_str(), error.c_str());
                return 1;
            }
            return 0;
        }
        Gamehost host(DeviceProfile::ForWindow(width, height, 160));
        host.SetClearColor(0.08f, 0.08f, 0.1f);
        auto window = Window::Open("Tallyrun engine demo", width, height);
        window->Attach(host);
        Demo::BuildDemoTree();
        window->RunLoop(host, frames);
        if (!screenshot.empty()) {
            std::string error;
            if (!host.renderTarget()->SavePng(screenshot, &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", screenshot.c_str(), error.c_str());
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallyrun-enginedemo: %s\n", e.what());
        return 1;
    }
}
