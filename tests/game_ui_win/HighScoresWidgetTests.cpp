/*
 * Exercises the win screen's best-scores card in two settings. Built alone, it is given two sets
 * of four scores, the bests and the gains, and its texts and gain labels are read back. Opened
 * inside the win screen, it is scrolled into view, and the controller's list of seen widgets must
 * then name it exactly once.
 */
#include "WinScreenFixture.h"
#include "game_ui/window/win/WidgetsPriority.h"
#include "game_ui/window/win/cards/HighScoresWidget.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::Testing {
namespace {

bool Shown(const Engine::Handle<StatisticsScoreChange>& change) {
    return change->gameObject()->activeSelf();
}

TEST(HighScoresWidget, ShowsTheBestsAndOnlyTheGains) {
    Engine::HeadlessHarness harness;
    HighScoresWidget* card = HighScoresWidgetTemplate::Build(nullptr);
    // Both sets run all-time, monthly, weekly, daily, so the only gain checked as visible is the
    // weekly 250; the zeros in front of it keep their labels hidden.
    card->SetHighScores(HighScores::HighScoresValuesData{12000, 9000, 5000, 1500},
                        HighScores::HighScoresValuesData{0, 0, 250, 1500});
    EXPECT_EQ(card->_allTimeScore->text(), "12,000");
    EXPECT_EQ(card->_dailyScore->text(), "1,500");
    EXPECT_FALSE(Shown(card->_allTimeScoreDelta));
    EXPECT_FALSE(Shown(card->_monthlyScoreDelta));
    EXPECT_TRUE(Shown(card->_weeklyScoreDelta));
    EXPECT_EQ(card->_weeklyScoreDelta->_deltaText->text(), "250");

    // A missing half leaves the card as it was.
    card->SetHighScores(std::nullopt, HighScores::HighScoresValuesData{1, 1, 1, 1});
    EXPECT_EQ(card->_allTimeScore->text(), "12,000");
    EXPECT_FALSE(Shown(card->_allTimeScoreDelta));
    Engine::Object::DestroyImmediate(card->gameObject());
}

TEST(HighScoresWidget, IsRecordedAsSeenOnceWhollyInView) {
    WinScreenScene scene;
    HighScoresWidget* card = HighScoresWidgetTemplate::Build(nullptr);
    scene.Open(MakeSettings(true, Gameplay::GameType::Default, {{card, {}, WidgetsPriority::ScoreTable}}));
    scene.Seconds(1);
    ASSERT_TRUE(scene.controller->WidgetsAnimationFinished());
    WinScreenView* view = scene.View();
    ASSERT_EQ(view->Widgets()->Widgets().size(), 1u);
    // Scrolled so that the whole card is inside the viewport.
    view->_scrollRect->SetNormalizedPosition({0, 0});
    scene.Frames(2);
    EXPECT_EQ(scene.controller->SeenWidgets(), std::vector<std::string>{"high_score"});
    // Scrolls the card away and back: a second sighting must not add a second entry.
    view->_scrollRect->SetNormalizedPosition({0, 1});
    view->_scrollRect->SetNormalizedPosition({0, 0});
    EXPECT_EQ(scene.controller->SeenWidgets().size(), 1u);
    Engine::Object::DestroyImmediate(card->gameObject());
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
