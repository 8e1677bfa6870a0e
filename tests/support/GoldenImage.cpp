#include "support/GoldenImage.h"

#include <algorithm>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/RenderTarget.h"

namespace Corvane::Testing {

void ExpectMatchesGolden(const Engine::RenderTarget& target, const std::string& fileName, int channelTolerance,
                         int maxDiffering) {
    const char* dir = std::getenv("TALLYRUN_SOURCE_DIR");
    const std::string golden = std::string(dir ? dir : TALLYRUN_TEST_SOURCE_DIR) + "/tests/golden/" + fileName;
    if (std::getenv("TALLYRUN_UPDATE_GOLDEN")) {
        const auto saved = target.SavePng(golden);
        ASSERT_TRUE(saved) << saved.Error().message;
        GTEST_SKIP() << "wrote " << golden;
    }
    SDL_Surface* loaded = IMG_Load(golden.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(expected, nullptr);
    if (expected->w != target.width() || expected->h != target.height()) {
        ADD_FAILURE() << fileName << " is " << expected->w << "x" << expected->h << ", the frame " << target.width() << "x"
                      << target.height();
        SDL_FreeSurface(expected);
        return;
    }
    int differing = 0;
    int worst = 0;
    for (int y = 0; y < expected->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
        for (int x = 0; x < expected->w; ++x) {
            const Engine::Pixel got = target.GetPixel(x, y);
            const std::uint8_t* want = row + x * 4;
            const int d = std::max({std::abs(got.r - want[0]), std::abs(got.g - want[1]), std::abs(got.b - want[2])});
            worst = std::max(worst, d);
            differing += d > channelTolerance ? 1 : 0;
        }
    }
    SDL_FreeSurface(expected);
    EXPECT_LE(differing, maxDiffering) << fileName << ": worst channel difference " << worst;
}

void ExpectPngMatchesGolden(const std::string& pngPath, const std::string& fileName, int channelTolerance,
                            int maxDiffering) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    ASSERT_NE(loaded, nullptr) << pngPath << ": " << IMG_GetError();
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(saved, nullptr);
    {
        const auto target = Engine::RenderTarget::ForSurface(saved);
        ExpectMatchesGolden(*target, fileName, channelTolerance, maxDiffering);
    }
    SDL_FreeSurface(saved);
}

} // namespace Corvane::Testing
