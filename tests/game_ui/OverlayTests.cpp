/*
 * Drives pooled board overlays through simulated 10 ms frames and checks how long their animations
 * take and where they leave images, colours and transforms. The cells come from the shared board
 * fixture, and its factory's pools hand out the overlays. Completion callbacks set a flag that the
 * timing helper polls after each frame.
 */
#include "BoardViewFixture.h"
#include "engine/image/Image.h"
#include "game_ui/board/overlays/CellViewHintWaveAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"
#include "game_ui/board/overlays/CellViewSelectAnimationOverlay.h"
#include "ui/helpers/IViewPool.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using namespace BoardViewFixture;

class OverlayTest : public BoardViewTest {
protected:
    // Steps 10 ms frames until `done` or `limit` seconds; answers the time.
    float TimeUntil(const bool& done, float limit) {
        // The flag is taken by reference because a callback sets it during Advance. A limit of 1
        // allows 100 frames; a flag set in frame 40 answers 0.4. The -1 after the loop is far from
        // the expected lengths, so a callback that never comes fails the comparison.
        for (int frame = 1; frame <= static_cast<int>(limit * 100); ++frame) {
            Advance(0.01f);
            if (done) {
                return static_cast<float>(frame) * 0.01f;
            }
        }
        return -1;
    }
};

TEST_F(OverlayTest, BurstsEndAtTheirLengths) {
    Make();
    Build(9);
    Engine::Image* number = board->GetCellView(1)->View()->NumberImage;
    struct Case {
        const char* Name;
        std::function<void(std::function<void()>)> Start;
        float Length;
    };
    auto* select = factory->CellViewSelectAnimationOverlayPool()->GetOrCreateView(false);
    auto* wave = factory->CellViewHintWaveAnimationOverlayPool()->GetOrCreateView(false);
    bool colorAction = false;
    const Case cases[] = {
        {"select",
         [&](auto done) {
             select->AnimateSelect(number, Engine::Color::black(), Engine::Color::white(), done);
         },
         0.4f},
        {"unselect", [&](auto done) { select->AnimateUnselect(done); }, 0.25f},
        {"hint wave",
         [&](auto done) {
             wave->AnimateSelect(
                 number, [&] { colorAction = true; }, done);
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool done = false;
        c.Start([&done] { done = true; });
        // The tolerance is a little over one frame, so ending one 10 ms frame early or late
        // passes.
        EXPECT_NEAR(TimeUntil(done, 1), c.Length, 0.011f);
    }
    EXPECT_TRUE(colorAction);
    EXPECT_NEAR(select->Image()->color().a, 0, 1e-4f);
    EXPECT_EQ(number->color(), Engine::Color::black());

    // Killing with completion jumps to the end and reports it.
    bool done = false;
    select->AnimateUnselect([&done] { done = true; });
    // No frame passes between the start and the check, so the callback must have run without
    // waiting for the 0.25 s.
    select->KillAnimations(true);
    EXPECT_TRUE(done);
}

TEST_F(OverlayTest, LineRunsBetweenItsCellsTurnedToThem) {
    Make();
    Build(18);
    auto* line = factory->CellViewMatchAnimationLinePool()->GetOrCreateView(false);
    Engine::RectTransform* a = board->GetCellView(1)->View()->RectTransform;
    // Id 11 is 1 + 9 + 1: nine ids make a row.
    Engine::RectTransform* b = board->GetCellView(11)->View()->RectTransform; // one down, one right
    line->Animate(a, b, Engine::Color::red(), {});
    const Engine::Vector2 start = a->anchoredPosition();
    const Engine::Vector2 end = b->anchoredPosition();
    Engine::RectTransform* rect = line->RectTransform();
    EXPECT_NEAR(rect->anchoredPosition().x, (start.x + end.x) / 2, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().x, std::hypot(end.x - start.x, end.y - start.y), 1e-3f);
    // Angles read back in 0 to 360, so -45 appears as 315.
    EXPECT_NEAR(rect->localEulerAngles().z, 315, 1e-2f); // down and right: -45 degrees
    EXPECT_EQ(line->Image()->color().a, 0);
    Advance(0.2f);
    EXPECT_NEAR(line->Image()->color().a, 1, 1e-3f);
    Advance(0.21f);
    EXPECT_NEAR(rect->localScale().y,
                CellViewMatchAnimationLine::_ScaleTo / CellViewMatchAnimationLine::_ScaleFrom, 1e-4f);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
