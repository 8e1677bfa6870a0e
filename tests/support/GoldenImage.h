#pragma once

#include "base/Result.h"
#include "engine/AcceleratedTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class RenderTarget;
}

namespace Corvane::Testing {

// Compares a drawn frame with a reviewed picture under tests/golden (by file
// name). A pixel differs when a channel is off by more than
// `channelTolerance`; the check fails when more than `maxDiffering` do.
// With TALLYRUN_UPDATE_GOLDEN=1 in the environment the picture is written
// instead and the test is skipped: review it before committing.
// When `target` is the current host's and an accelerated renderer can be
// made with no display (SDL's offscreen driver over Mesa's EGL), the frame
// is drawn again on the GPU and held to the same picture, a little looser
// (see the source); elsewhere that half is skipped, said once on standard
// error and in the test's "accelerated" property. TALLYRUN_GOLDEN_REPORT=1
// prints how far each GPU picture is off.
void ExpectMatchesGolden(const Engine::RenderTarget& target, const std::string& fileName,
                         int channelTolerance, int maxDiffering);
// AcceleratedTarget::CreateOffscreen for tests: every library the GL driver
// loads stays loaded for the rest of the process. Drivers free their
// globals only at exit; unloaded with the last window, what they held would
// show as leaks to LeakSanitizer.
Base::Result<std::unique_ptr<Engine::AcceleratedTarget>, Engine::RendererFailure>
OffscreenGpuTarget(int width, int height);
// The same check for a picture a program saved as PNG.
void ExpectPngMatchesGolden(const std::string& pngPath, const std::string& fileName, int channelTolerance,
                            int maxDiffering);
// A part of a saved picture, in pixels from its top-left corner, held to a
// picture of that part's size.
struct PngRegion {
    int X, Y, Width, Height;
};
void ExpectPngRegionMatchesGolden(const std::string& pngPath, PngRegion region, const std::string& fileName,
                                  int channelTolerance, int maxDiffering);
// The whole saved picture held to the golden outside `ignored` (each taken
// from the golden as it is): for what changes from one run to the next, such
// as today's date, while the rest of the screen must stay as reviewed.
void ExpectPngMatchesGoldenOutside(const std::string& pngPath, const std::vector<PngRegion>& ignored,
                                   const std::string& fileName, int channelTolerance, int maxDiffering);

} // namespace Corvane::Testing
