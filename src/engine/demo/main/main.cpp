// The engine demo: shows the demo tree (or, with --gallery, the gallery of
// pictures; with --widgets, the widgets screen) in a resizable window, or
// draws it offscreen with --headless, runs an input script and saves a frame.

#include "core/runtime/Runtime.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/demo/DemoTree.h"
#include "engine/demo/DemoWidgets.h"
#include "engine/demo/Gallery.h"
#include "tools/common/host/ProgramHost.h"

#include <iostream>
#include <memory>

using namespace Corvane;

int main(int argc, char** argv) {
    // Declared first and so destroyed last, after the program description and its callbacks are
    // gone.
    const Corvane::Core::InstalledRuntime runtime;
    // Both flags are written while the command line is parsed and read later in BuildScene. The
    // callbacks hold them by reference, so they must live as long as the run does.
    bool gallery = false;
    bool widgets = false;
    Tallyrun::Tools::WindowedProgram program;
    program.Name = "tallyrun-enginedemo";
    program.Summary =
        "Shows the engine's demo tree or its gallery of pictures: in a window, or offscreen with --headless.";
    program.WindowTitle = "Tallyrun engine demo";
    // A raw string: the \n in the printf example stays two characters, ready to be copied into a
    // shell.
    program.Notes = R"(Tap a cell of the board to light it up; tap it again to put it back.
With --widgets: buttons that show their states (the first switches the
third on and off), a group of three toggles, and a play area where each tap
bursts sparks and beeps.

Example: light the middle cell and save the picture
  printf 'tap 187 373\nscreenshot lit.png\n' > taps.txt
  tallyrun-enginedemo --headless --script taps.txt

Example: save the gallery of sliced, tiled and filled images, masks, meshes,
lines and a camera picture
  tallyrun-enginedemo --gallery --headless --width 1320 --height 660 --screenshot gallery.png
)";
    program.ClearColor = {0.08f, 0.08f, 0.1f};
    program.AddOptions = [&](Tallyrun::Tools::CommandLine& line) {
        const auto galleryFlag =
            line.Flag("--gallery", gallery, "Show the gallery of pictures instead of the demo tree");
        line.Flag("--widgets", widgets, "Show the widgets screen instead of the demo tree")
            .Excludes(galleryFlag);
    };
    program.BuildScene = [&](Engine::Gamehost&, const Tallyrun::Tools::ProgramRun& run)
        -> Base::Result<std::unique_ptr<Tallyrun::Tools::ProgramScene>, Tallyrun::Tools::ProgramFailure> {
        // Only a windowed run asks for an audio device; a headless one goes on without this
        // backend.
        if (!run.Headless) {
            Engine::MixerAudioBackend::InstallWhereADeviceOpens();
        }
        if (gallery) {
            Engine::Demo::BuildGallery();
        } else if (widgets) {
            Engine::Demo::BuildWidgetsDemo();
        } else {
            Engine::Demo::BuildDemoTree();
        }
        // The builders' results are not kept here, and the returned scene object is a plain one
        // that carries no link to them.
        return std::make_unique<Tallyrun::Tools::ProgramScene>();
    };
    // The callbacks capture locals of main by reference, so the program must be run from here,
    // before main returns. Its result becomes the exit code.
    return Tallyrun::Tools::RunWindowedProgram(program, argc, argv, std::cout, std::cerr);
}
