/*
 * Plays the cell gallery from start to end in fixed 10 ms steps on a headless screen of the
 * gallery's own size, then compares the final frame with a stored picture. The canvas is destroyed
 * and the main-thread queue emptied before the harness goes out of scope.
 */
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "game_ui/board/view/CellGallery.h"
#include "support/GoldenImage.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

std::filesystem::path Assets() {
    return TALLYRUN_ASSETS;
}

// Every resting state and each animation at its moment, drawn offscreen.
TEST(CellGallery, MatchesItsReviewedPicture) {
    Engine::HeadlessHarness h(Engine::DeviceProfile::ForWindow(static_cast<int>(CellGallery::Width),
                                                               static_cast<int>(CellGallery::Height), 160));
    {
        CellGallery gallery(Assets());
        constexpr float frame = 0.01f;
        const int frames = static_cast<int>(gallery.Duration() / frame + 0.5f);
        for (int i = 0; i <= frames; ++i) {
            gallery.Step(i * frame);
            // The last pass draws with a zero delta, so the picture is taken at the gallery's end
            // and not one frame after it.
            h.Step(1, i == frames ? 0.0f : frame);
        }
        Testing::ExpectMatchesGolden(h.target(), "board_cell_gallery.png", 4, 30);
        Engine::Object::DestroyImmediate(gallery.Canvas());
    }
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
