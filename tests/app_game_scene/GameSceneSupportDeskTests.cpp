// The support desk's unread replies in the game scene: the game window asks
// for the count when it shows and puts the answer on its badge.
#include "app_game_scene/GameSceneRun.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/GameWindowView.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Testing {
namespace {

TEST(GameSceneSupportDesk, TheGameWindowAsksForTheUnreadCountAndShowsTheAnswer) {
    GameSceneRun run(375, 667, "716434274583295695716543232653215645");
    ASSERT_TRUE(run.InGameScene());
    ASSERT_NE(run.Window(), nullptr);
    EXPECT_EQ(run.Device().CallsOf("CheckTickets").size(), 1u) << "a first run asks at once";
    const GameUi::GameWindowView::Members& parts = run.Window()->Parts();
    EXPECT_FALSE(parts.ZendeskCounterParent->activeSelf());

    run.Device().Emit("CTicketsCountUpdated", "3");
    run.Frames(2);
    EXPECT_TRUE(parts.ZendeskCounterParent->activeSelf());
    EXPECT_EQ(parts.ZendeskCounterText->text(), "3");
    run.Device().Emit("CTicketsCountUpdated", "0");
    run.Frames(2);
    EXPECT_FALSE(parts.ZendeskCounterParent->activeSelf());
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
