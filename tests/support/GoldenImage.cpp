/*
 * Compares drawn frames and saved PNG files with the pictures in tests/golden, allowing a set
 * number of pixels to be off by more than a tolerance. The PNG checks load a file, crop it or
 * cover parts of it, wrap it as a RenderTarget and end in ExpectMatchesGolden. That function
 * compares, or writes the golden instead when TALLYRUN_UPDATE_GOLDEN is set. For the current
 * Gamehost's own target it also has the host draw the frame on an offscreen GPU target and
 * compares that with looser limits. SDL surfaces are freed by hand, so each way out has to be
 * considered.
 */
#include "support/GoldenImage.h"

#include "engine/AcceleratedTarget.h"
#include "engine/Gamehost.h"
#include "engine/RenderTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <iostream>
#include <link.h>
#include <set>
#include <string>

namespace Corvane::Testing {

namespace {

std::set<std::string> LoadedLibraries() {
    std::set<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // The main program is listed with an empty name and is left out.
            if (info->dlpi_name && *info->dlpi_name) {
                static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
            }
            // Any other value would end the walk at this library.
            return 0;
        },
        &paths);
    return paths;
}

} // namespace

Base::Result<std::unique_ptr<Engine::AcceleratedTarget>, Engine::RendererFailure>
OffscreenGpuTarget(int width, int height) {
#if defined(__SANITIZE_THREAD__)
    constexpr bool threadSanitizer = true;
#elif defined(__has_feature)
    constexpr bool threadSanitizer = __has_feature(thread_sanitizer);
#else
    constexpr bool threadSanitizer = false;
#endif
    if (threadSanitizer) {
        // Mesa's software GL draws on threads ThreadSanitizer cannot see into,
        // so every frame would be reported as a race: the GPU checks skip.
        return Base::Fail(Engine::RendererFailure::Unavailable,
                          "Mesa is not instrumented for ThreadSanitizer");
    }
    // The libraries loaded before and after the target is made are compared, and the new ones are
    // pinned in memory. This happens before the result is looked at, so libraries brought in by a
    // failed attempt are pinned too.
    const std::set<std::string> before = LoadedLibraries();
    auto made = Engine::AcceleratedTarget::CreateOffscreen(width, height);
    for (const std::string& path : LoadedLibraries()) {
        if (!before.contains(path)) {
            // RTLD_NOLOAD loads nothing new and only finds a library that is already there;
            // RTLD_NODELETE then keeps it mapped even after its last dlclose.
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
    return made;
}

namespace {

struct Difference {
    int differing = 0;
    // The largest channel difference seen, including those within the tolerance, so a failure
    // message shows how far off the frame is.
    int worst = 0;
};

// Pixels of `target` off the picture by more than `tolerance` in a channel.
Difference Compare(const Engine::RenderTarget& target, const SDL_Surface& expected, int tolerance) {
    Difference d;
    // The walk covers the expected picture's size, so the target must be at least as large.
    // ExpectMatchesGolden checks this first, and the GPU target is made to the same size.
    for (int y = 0; y < expected.h; ++y) {
        // The pitch is the row's length in bytes and can be more than four times the width.
        const auto* row = static_cast<const std::uint8_t*>(expected.pixels) + y * expected.pitch;
        for (int x = 0; x < expected.w; ++x) {
            const Engine::Pixel got = target.GetPixel(x, y);
            const std::uint8_t* want = row + x * 4;
            // The worst of the three colour channels decides, and alpha is not compared. With a
            // tolerance of 2, a pixel of 10, 20, 30 against 10, 23, 31 gives 3 and counts as one
            // differing pixel.
            const int channel =
                std::max({std::abs(got.r - want[0]), std::abs(got.g - want[1]), std::abs(got.b - want[2])});
            d.worst = std::max(d.worst, channel);
            d.differing += channel > tolerance ? 1 : 0;
        }
    }
    return d;
}

// The host's frame drawn again on the GPU, where an accelerated renderer
// can be made with no display, against the same picture.
void ExpectAcceleratedMatches(Engine::Gamehost& host, const SDL_Surface& expected,
                              const std::string& fileName, int channelTolerance, int maxDiffering) {
    auto made = OffscreenGpuTarget(expected.w, expected.h);
    if (!made) {
        // Having no GPU target is not a failure. The reason is printed once per process, but
        // recorded as a property at each call that skips.
        static bool said = false;
        if (!said) {
            said = true;
            std::cerr << "[golden] the accelerated drawing is not checked: " << made.Error().message << '\n';
        }
        testing::Test::RecordProperty("accelerated", "skipped: " + made.Error().message);
        return;
    }
    Engine::AcceleratedTarget& gpu = **made;
    host.RenderFrameInto(gpu);
    // Blends round otherwise: where many faint layers lie over each other
    // (a glow) a channel may be off by a few levels more.
    const int tolerance = std::max(channelTolerance, 16);
    const Difference d = Compare(gpu, expected, tolerance);
    if (std::getenv("TALLYRUN_GOLDEN_REPORT")) {
        std::cerr << "[golden] " << fileName << " on the GPU: " << d.differing << " pixels off by more than "
                  << tolerance << ", worst " << d.worst << '\n';
    }
    // Edges shared by two triangles, and texels on the edge of a scaled
    // image, may fall to the other side: a pixel in five hundred.
    const int allowed = maxDiffering + expected.w * expected.h / 500;
    // A 1280x720 picture adds 921600 / 500 = 1843, so a `maxDiffering` of 10 allows 1853 pixels.
    // The division drops the remainder, so pictures under 500 pixels add nothing.
    EXPECT_LE(d.differing, allowed) << fileName << " drawn on the GPU (" << gpu.rendererName()
                                    << "): worst channel difference " << d.worst;
}

} // namespace

void ExpectMatchesGolden(const Engine::RenderTarget& target, const std::string& fileName,
                         int channelTolerance, int maxDiffering) {
    // The variable wins over the folder fixed at build time.
    const char* dir = std::getenv("TALLYRUN_SOURCE_DIR");
    const std::string golden =
        std::string(dir ? dir : TALLYRUN_TEST_SOURCE_DIR) + "/tests/golden/" + fileName;
    // Being set is enough; the value does not matter, even if empty.
    if (std::getenv("TALLYRUN_UPDATE_GOLDEN")) {
        const auto saved = target.SavePng(golden);
        ASSERT_TRUE(saved) << saved.Error().message;
        // The skip marks the test and returns from this function only, so callers go on and still
        // free their surfaces.
        GTEST_SKIP() << "wrote " << golden;
    }
    SDL_Surface* loaded = IMG_Load(golden.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, the order
    // in which Compare reads the bytes.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(expected, nullptr);
    if (expected->w != target.width() || expected->h != target.height()) {
        ADD_FAILURE() << fileName << " is " << expected->w << "x" << expected->h << ", the frame "
                      << target.width() << "x" << target.height();
        SDL_FreeSurface(expected);
        return;
    }
    const Difference d = Compare(target, *expected, channelTolerance);
    // An EXPECT rather than an ASSERT, so that the GPU comparison and the freeing below still
    // happen after a mismatch.
    EXPECT_LE(d.differing, maxDiffering) << fileName << ": worst channel difference " << d.worst;
    // Only the very object the host draws into counts. The PNG checks wrap surfaces of their own
    // and so never reach the GPU comparison.
    if (Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull(); host && host->renderTarget() == &target) {
        ExpectAcceleratedMatches(*host, *expected, fileName, channelTolerance, maxDiffering);
    }
    SDL_FreeSurface(expected);
}

void ExpectPngMatchesGolden(const std::string& pngPath, const std::string& fileName, int channelTolerance,
                            int maxDiffering) {
    ExpectPngRegionMatchesGolden(pngPath, {0, 0, 0, 0}, fileName, channelTolerance, maxDiffering);
}

// An empty region is the whole picture.
void ExpectPngRegionMatchesGolden(const std::string& pngPath, PngRegion region, const std::string& fileName,
                                  int channelTolerance, int maxDiffering) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    ASSERT_NE(loaded, nullptr) << pngPath << ": " << IMG_GetError();
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(saved, nullptr);
    // A width or height of zero or less selects the whole picture, and the position is then
    // ignored.
    if (region.Width > 0 && region.Height > 0) {
        // The region must lie wholly inside, as a blit would quietly clip it and leave part of the
        // new surface blank. In an 800-wide picture, X 700 with width 100 just fits; X 701 does
        // not.
        const bool inside = region.X >= 0 && region.Y >= 0 && region.X + region.Width <= saved->w &&
                            region.Y + region.Height <= saved->h;
        SDL_Surface* part = inside ? SDL_CreateRGBSurfaceWithFormat(0, region.Width, region.Height, 32,
                                                                    SDL_PIXELFORMAT_ARGB8888)
                                   : nullptr;
        if (part) {
            // Without blending the pixels are copied as they are, alpha included, instead of being
            // mixed with the empty surface.
            SDL_SetSurfaceBlendMode(saved, SDL_BLENDMODE_NONE);
            SDL_Rect from{region.X, region.Y, region.Width, region.Height};
            SDL_BlitSurface(saved, &from, part, nullptr);
        }
        // Freed before the assertion, which returns from the function when there is no part.
        SDL_FreeSurface(saved);
        ASSERT_NE(part, nullptr) << pngPath << " has no " << region.Width << "x" << region.Height
                                 << " part at " << region.X << "," << region.Y;
        saved = part;
    }
    {
        // The inner scope ends the target's life before the surface it was made for is freed.
        const auto target = Engine::RenderTarget::ForSurface(saved);
        ExpectMatchesGolden(*target, fileName, channelTolerance, maxDiffering);
    }
    SDL_FreeSurface(saved);
}

// Leaves regions out by copying the golden's own pixels over them in the loaded picture, so they
// compare as equal. The file on disk is not changed.
void ExpectPngMatchesGoldenOutside(const std::string& pngPath, const std::vector<PngRegion>& ignored,
                                   const std::string& fileName, int channelTolerance, int maxDiffering) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    ASSERT_NE(loaded, nullptr) << pngPath << ": " << IMG_GetError();
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(saved, nullptr);
    const char* dir = std::getenv("TALLYRUN_SOURCE_DIR");
    const std::string golden =
        std::string(dir ? dir : TALLYRUN_TEST_SOURCE_DIR) + "/tests/golden/" + fileName;
    // Drawn afresh (or for the first time) the picture is kept whole: the
    // golden's own pixels copied into its left-out regions would outlive the
    // layout they showed, and a region that moves would then hide them.
    if (SDL_Surface* expected = std::getenv("TALLYRUN_UPDATE_GOLDEN") ? nullptr : IMG_Load(golden.c_str())) {
        SDL_SetSurfaceBlendMode(expected, SDL_BLENDMODE_NONE);
        for (const PngRegion& region : ignored) {
            // A fresh rectangle for each region, because SDL writes the clipped result back into
            // the destination rectangle.
            SDL_Rect rect{region.X, region.Y, region.Width, region.Height};
            SDL_BlitSurface(expected, &rect, saved, &rect);
        }
        SDL_FreeSurface(expected);
    }
    {
        const auto target = Engine::RenderTarget::ForSurface(saved);
        // A golden that could not be loaded above only skips the copying; the failure is reported
        // here, where it is loaded again.
        ExpectMatchesGolden(*target, fileName, channelTolerance, maxDiffering);
    }
    SDL_FreeSurface(saved);
}

} // namespace Corvane::Testing
