// The race strip's views on the frame clock: the chunks, their icons and
// the finish line as racers move.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersScreenLeaderboard.h"
#include "ui/helpers/TemplateParts.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Racers = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

class SnlLeaderboardStrip : public ::testing::Test {
protected:
    // A strip on a 332-wide phone: a 300-unit track.
    SnakesAndLaddersScreenLeaderboard* Show(std::uint32_t user, const Racers& enemies,
                                            std::uint32_t board = 100) {
        using UI::TemplateParts::Node;
        // Each call builds a new strip and points the member at it; the previous one is not
        // destroyed. The 300 units that the finish line checks count from follow from the 332
        // passed to Show, not from the 100 set as the size here.
        auto* object = Engine::GameObject::Create("Leaderboard");
        object->rectTransform()->SetSizeDelta({100, 40});
        strip = object->AddComponent<SnakesAndLaddersScreenLeaderboard>();
        strip->_root = object->rectTransform();
        strip->_track = Node("Track", object->transform(), {0, 0}, {1, 1})->rectTransform();
        strip->_finishLine =
            Node("FinishLine", strip->_track->transform(), {0, 0}, {0, 1}, {2, 0})->rectTransform();
        // The looks go in before Show, so a test fills the member first and calls this helper
        // afterwards.
        strip->_looks = looks;
        strip->Show(board, user, enemies, 332, false);
        return strip;
    }
    float X(Engine::RectTransform* rt) const { return rt->anchoredPosition().x; }
    // Adding 0.5 rounds to the nearest whole frame, since the division may come out just under an
    // integer: 0.35 gives 7 frames and 0.55 gives 11.
    void Advance(float seconds) { harness.Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    Engine::HeadlessHarness harness;
    SnakesAndLaddersScreenLeaderboard* strip = nullptr;
    SnakesAndLaddersRacerLooks looks;
};

// Each opponent's icon wears entry (id - 1) of the extra looks in turn, the
// user's none; a registered icon template is built over the icon.
TEST_F(SnlLeaderboardStrip, EachOpponentsIconWearsItsExtraLookInTurnAndARegisteredTemplateItsLook) {
    const auto texture = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, 1, false);
    // Both sprites share one texture; the checks compare their addresses, so which one an icon
    // wears stays distinguishable.
    const auto red = Engine::Sprite::Create(texture, {0, 0, 8, 8});
    const auto blue = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    Engine::TemplateRegistry::Register("Test.Icon", [](Engine::Transform* parent) {
        return UI::TemplateParts::Node("IconLook", parent, {0, 0}, {1, 1});
    });
    // The first pass names a user template this test does not register, the second names the one
    // registered above. The unregistered name must leave the plain picture showing.
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered);
        looks.EnemyVariants = {red, blue};
        looks.User = registered ? "Test.Icon" : "Leaderboard/User";
        Show(1, {{1, 1}, {2, 5}, {3, 1}});
        // With two looks for three opponents the list wraps: id 3 takes entry (3 - 1) % 2 = 0,
        // which is red again.
        for (const auto& [racer, look] : std::vector<std::pair<std::uint32_t, const Engine::Sprite*>>{
                 {1, red.get()}, {2, blue.get()}, {3, red.get()}}) {
            SCOPED_TRACE(racer);
            const Engine::Transform* badge = strip->Icon(racer)->Find("Additional");
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(badge->GetComponent<Engine::Image>()->sprite(), look);
        }
        // Racer 0 stands for the user.
        const Engine::RectTransform* user = strip->Icon(0);
        EXPECT_EQ(user->Find("Additional"), nullptr);
        EXPECT_EQ(user->Find("IconLook") != nullptr, registered);
        // The icon's own picture is switched off under a template, not removed, so the component
        // can still be fetched in both passes.
        EXPECT_EQ(user->GetComponent<Engine::Image>()->enabled(), !registered);
    }
}

TEST_F(SnlLeaderboardStrip, FiveRacersOnTheFirstCellShareOneChunkAtTheLeftEdgeTheUserOnTheRight) {
    Show(1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    Engine::RectTransform* chunk = strip->Chunk(1);
    ASSERT_NE(chunk, nullptr);
    EXPECT_FLOAT_EQ(chunk->sizeDelta().x, 26);
    // X gives the chunk's centre, so half the width comes off to reach its left edge: 13 - 13 = 0.
    EXPECT_FLOAT_EQ(X(chunk) - chunk->sizeDelta().x / 2, 0) << "its left edge on the track's";
    // Indexed by racer id: the user is full size, and the opponents grow with their id from 0.8
    // for 1 to 0.95 for 4.
    const float scales[] = {1, 0.8f, 0.85f, 0.9f, 0.95f};
    for (std::uint32_t racer = 0; racer < 5; ++racer) {
        SCOPED_TRACE(racer);
        EXPECT_EQ(strip->Icon(racer)->parent(), static_cast<Engine::Transform*>(chunk));
        EXPECT_NEAR(strip->Icon(racer)->localScale().x, scales[racer], 1e-5);
    }
    // 13 - 7 = 6 from the chunk's centre, which puts the right edge of a 14-wide icon on the
    // chunk's right edge.
    EXPECT_FLOAT_EQ(X(strip->Icon(0)), 26.0f / 2 - 14.0f / 2);
    EXPECT_EQ(chunk->childCount() - 1, 5) << "the number and five icons";
    EXPECT_EQ(chunk->GetChild(chunk->childCount() - 1), static_cast<Engine::Transform*>(strip->Icon(0)))
        << "the user's drawn on top";
    EXPECT_FLOAT_EQ(X(strip->FinishLine()), 300 - 8);
}

TEST_F(SnlLeaderboardStrip, ALoneRacersChunkSlidesInASecondAndIsRenumberedAndOnAnOccupiedCellItJoins) {
    Show(5, {{1, 1}, {2, 1}});
    Engine::RectTransform* own = strip->Chunk(5);
    const float from = X(own);
    strip->ShowUserMove(40);
    // Checked before any frame runs: the chunk takes its new number at once and only its position
    // is animated.
    EXPECT_EQ(strip->Chunk(40), own) << "the same chunk, now the 40th cell's";
    EXPECT_EQ(strip->Chunk(5), nullptr);
    EXPECT_EQ(own->GetComponentInChildren<Engine::TextComponent>()->text(), "40");
    Advance(0.5f);
    const float midway = X(own);
    // 10 frames and then 11 make 1.05 s, just past the one-second slide, so the position read next
    // is the resting one.
    Advance(0.55f);
    const float to = X(own);
    EXPECT_GT(midway, from);
    EXPECT_LT(midway, to);
    strip->ShowUserMove(40);
    EXPECT_EQ(X(own), to) << "the same cell moves nothing";

    // Cell 1 already holds both opponents, so the user's icon changes parent and the old chunk is
    // left empty. The own pointer is not used after this.
    strip->ShowUserMove(1);
    Advance(0.05f);
    EXPECT_EQ(strip->Chunk(40), nullptr) << "the emptied chunk goes";
    EXPECT_EQ(strip->Icon(0)->parent(), static_cast<Engine::Transform*>(strip->Chunk(1)));
    strip->ShowEnemyMove(9, 50);
    EXPECT_EQ(strip->Chunk(50), nullptr) << "an opponent the strip does not hold";
}

TEST_F(SnlLeaderboardStrip, FinishersMoveTheFinishLineAndOneAlreadyThereStartsInTheFinishChunk) {
    Show(1, {{1, 1}, {2, 1}});
    strip->ShowEnemyMove(1, 100);
    ASSERT_NE(strip->Chunk(100), nullptr);
    Advance(0.35f);
    // The line gives way to finishers: 8 from the right end with none, 27 with one and 34 with
    // two.
    EXPECT_FLOAT_EQ(X(strip->FinishLine()), 300 - 27);
    strip->ShowEnemyMove(2, 100);
    Advance(0.35f);
    EXPECT_FLOAT_EQ(X(strip->FinishLine()), 300 - 34);

    Show(1, {{1, 100}});
    Engine::RectTransform* finish = strip->Chunk(100);
    ASSERT_NE(finish, nullptr);
    // The true argument lets the search return a text whose object is switched off, which is the
    // state expected here.
    EXPECT_FALSE(finish->GetComponentInChildren<Engine::TextComponent>(true)->gameObject()->activeSelf())
        << "the finish chunk has no number";
    EXPECT_FLOAT_EQ(X(finish) + finish->sizeDelta().x / 2, 300 - 4) << "pinned right";
    // No frame has run since Show, so an opponent who starts on the last cell has the line in its
    // one-finisher place straight away.
    EXPECT_FLOAT_EQ(X(strip->FinishLine()), 300 - 27);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
