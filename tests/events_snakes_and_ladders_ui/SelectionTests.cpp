// A regular cell's highlight under the player's piece on a driven frame
// clock: one image however often it is selected, fades of 0.3 s, and a
// change during a fade that finishes the fade first.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockRegular.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Engine::GameObject;

class SnlSelection : public ::testing::Test {
protected:
    SnlSelection() {
        GameObject* cell = GameObject::Create("Cell5");
        helper = GameObject::Create("Selection", cell->transform());
        block = cell->AddComponent<SnakesAndLaddersScreenBlockRegular>();
        block->_helperImageRt = helper->rectTransform();
    }
    int Images() const { return static_cast<int>(helper->GetComponents<Engine::Image>().size()); }
    float Alpha() const {
        const auto* image = helper->GetComponent<Engine::Image>();
        return image ? image->color().a : -1;
    }
    void Advance(float seconds) { harness.Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }

    Engine::HeadlessHarness harness;
    GameObject* helper;
    SnakesAndLaddersScreenBlockRegular* block;
};

TEST_F(SnlSelection, SelectingTwiceKeepsOneImageAndDeselectingNothingDoesNothing) {
    block->SetSelectionState(false, false);
    EXPECT_EQ(Images(), 0);
    block->SetSelectionState(true, false);
    block->SetSelectionState(true, false);
    EXPECT_EQ(Images(), 1);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "opaque at once";
    block->SetSelectionState(false, false);
    EXPECT_EQ(Images(), 0);
    EXPECT_FALSE(block->IsSelected());
}

TEST_F(SnlSelection, TheHighlightFadesInAndOutOverThreeTenthsOfASecond) {
    block->SetSelectionState(true, true);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Advance(0.15f);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Advance(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    block->SetSelectionState(false, true);
    Advance(0.15f);
    EXPECT_EQ(Images(), 1) << "still fading out";
    Advance(0.2f);
    EXPECT_EQ(Images(), 0) << "gone after its fade";
}

// The fade in is finished (opaque) before the change, and a new selection
// after an unfinished fade out makes a new image.
TEST_F(SnlSelection, AChangeDuringAFadeFinishesTheFadeFirst) {
    block->SetSelectionState(true, true);
    Advance(0.1f);
    block->SetSelectionState(false, false);
    EXPECT_EQ(Images(), 0);
    block->SetSelectionState(true, false);
    block->SetSelectionState(false, true);
    Advance(0.1f);
    block->SetSelectionState(true, false);
    EXPECT_EQ(Images(), 1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
