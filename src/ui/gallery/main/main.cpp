// tallyrun-uigallery: shows one page of the UI kits in a resizable window,
// or draws it offscreen with --headless and saves a frame.
//
//   tallyrun-uigallery --page texts --lang ar --headless --frames 2 --screenshot ar.png
//   tallyrun-uigallery --page windows --headless --script tests/data/windows.script
//   tallyrun-uigallery --page themes --theme 1 --headless --frames 30 --screenshot dark.png
//   tallyrun-uigallery --page controls --width 1024 --height 768

#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/Window.h"
#include "ui/gallery/ControlsPage.h"
#include "ui/gallery/SoundsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/gallery/WindowsPage.h"

#include <CLI/CLI.hpp>

#include "tools/common/ToolCli.h"
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

using namespace Corvane;
using namespace Corvane::Engine;

namespace {

// "pt-BR" is shown as "pt" where there are no texts of the region.
bool SameLanguage(const std::string& shown, const std::string& asked) {
    const auto primary = [](const std::string& code) {
        std::string text = code.substr(0, code.find_first_of("-_"));
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    };
    return primary(shown) == primary(asked);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows a page of the UI kits.\nExample:\n"
                 "  tallyrun-uigallery --page texts --lang ar --headless --frames 2 --screenshot ar.png\n"
                 "  tallyrun-uigallery --page windows --headless --script tests/data/windows.script\n"
                 "  tallyrun-uigallery --page themes --theme 1 --headless --frames 30 --screenshot dark.png"};
    app.footer(HeadlessHarness::ScriptHelp());
    std::string page = "texts";
    std::string language = "en";
    std::string assets = TALLYRUN_DEFAULT_ASSETS;
    bool headless = false;
    int frames = 0;
    std::string screenshot;
    std::string script;
    int width = 375;
    int height = 667;
    int theme = 0;
    app.add_option("--page", page, "The page to show")
        ->check(CLI::IsMember({"texts", "windows", "themes", "sounds", "controls"}));
    app.add_option("--theme", theme, "The colour theme's index (0 Light, 1 Dark)")
        ->check(Corvane::Tallyrun::Tools::AtLeast(0));
    app.add_option("--lang", language, "The device's language (en, ar, pt-BR, ...)");
    app.add_option("--assets", assets, "The shipped assets folder")->check(CLI::ExistingDirectory);
    app.add_flag("--headless", headless, "Draw offscreen; no display is needed");
    app.add_option("--frames", frames, "Frames to run (0: until the window closes; 60 headless)")
        ->check(Corvane::Tallyrun::Tools::AtLeast(0));
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    app.add_option("--script", script, "Input script to run (needs --headless; the syntax is below)");
    app.add_option("--width", width, "Screen width in pixels")->check(Corvane::Tallyrun::Tools::AtLeast(1));
    app.add_option("--height", height, "Screen height in pixels")->check(Corvane::Tallyrun::Tools::AtLeast(1));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (!script.empty() && !headless) {
        std::fprintf(stderr, "tallyrun-uigallery: --script needs --headless\n");
        return 2;
    }

    try {
        const auto profile = DeviceProfile::ForWindow(width, height, 160);
        auto run = [&](Gamehost& host, auto&& drawFrames) {
            host.SetClearColor(0.96f, 0.95f, 0.92f);
            const Gallery::GalleryLocalization localization = Gallery::StartLocalization(assets, language);
            if (const std::string shown = localization.Services.Controller->GetActual(); !SameLanguage(shown, language)) {
                std::fprintf(stderr, "tallyrun-uigallery: no texts in the language %s; showing %s\n", language.c_str(),
                             shown.c_str());
            }
            // Every page runs on the game's themes; the sound device opens
            // only for the page that plays.
            auto themes = Gallery::StartThemes(assets, theme);
            if (!themes) {
                std::fprintf(stderr, "tallyrun-uigallery: %s\n", themes.Error().message.c_str());
                return 1;
            }
            if (page == "windows") {
                Gallery::BuildWindowsPage();
            } else if (page == "controls") {
                Gallery::BuildControlsPage(*localization.Services.Controller);
            } else if (page == "themes") {
                Gallery::BuildThemesPage(*localization.Services.Controller);
            } else if (page == "sounds") {
                auto sounds = Gallery::StartSounds(assets);
                if (!sounds) {
                    std::fprintf(stderr, "tallyrun-uigallery: %s\n", sounds.Error().message.c_str());
                    return 1;
                }
                Gallery::BuildSoundsPage(*localization.Services.Controller, *sounds, headless);
                return drawFrames();
            } else {
                Gallery::BuildTextsPage(*localization.Services.Controller);
            }
            return drawFrames();
        };
        if (headless) {
            HeadlessHarness harness(profile);
            return run(harness.host(), [&]() -> int {
                harness.Step(frames > 0 ? frames : 60);
                if (!script.empty()) {
                    std::ifstream in(script);
                    if (!in) {
                        std::fprintf(stderr, "tallyrun-uigallery: cannot read %s\n", script.c_str());
                        return 2;
                    }
                    if (auto ran = harness.RunScript(in); !ran) {
                        std::fprintf(stderr, "tallyrun-uigallery: %s: %s\n", script.c_str(),
                                     ran.Error().message.c_str());
                        return ran.Error().reason == ScriptFailure::CannotWrite ? 1 : 2;
                    }
                }
                if (!screenshot.empty()) {
                    if (auto saved = harness.Screenshot(screenshot); !saved) {
                        std::fprintf(stderr, "tallyrun-uigallery: cannot write %s: %s\n", screenshot.c_str(),
                                     saved.Error().message.c_str());
                        return 1;
                    }
                }
                return 0;
            });
        }
        Gamehost host(profile);
        auto window = Window::Open("Tallyrun UI gallery", width, height);
        window->Attach(host);
        return run(host, [&]() -> int {
            window->RunLoop(host, frames);
            if (!screenshot.empty()) {
                if (auto saved = host.renderTarget()->SavePng(screenshot); !saved) {
                    std::fprintf(stderr, "tallyrun-uigallery: cannot write %s: %s\n", screenshot.c_str(),
                                 saved.Error().message.c_str());
                    return 1;
                }
            }
            return 0;
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallyrun-uigallery: %s\n", e.what());
        return 1;
    }
}
