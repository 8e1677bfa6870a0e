// The coin bet's offer in the game scene, switched on for the test: the
// popup opens over the game window of a new default game, and its real
// buttons pay the price or count a refusal.
#include "app_game_scene/GameSceneRun.h"

#include "app/context/ProjectServices.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/extra_challenge/ExtraChallengeDataManager.h"
#include "economy/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "game_ui/window/GameWindowView.h"
#include "engine/SceneTree.h"
#include "engine/text/TextComponent.h"
#include "session/input/GameUiLocker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

constexpr const char* Board = "716434274583295695716543232653215645";
constexpr std::int32_t StartCoins = 40;

const nlohmann::json BetOn{{"coins_enabled", 1}, {"coins_start_count", StartCoins},
                           {"extra_challenge_after_games", 0}};

std::string PathEndingIn(const GameSceneRun& run, const std::string& tail) {
    for (const auto& entry : Engine::SceneTree::Describe(const_cast<GameSceneRun&>(run).Harness().host())) {
        if (entry.Path.ends_with(tail)) {
            return entry.Path;
        }
    }
    return {};
}

struct OfferCase {
    const char* Name;
    const char* Button;
    bool Accepts;
};

TEST(ExtraChallengeScene, TheOfferOpensOverTheGameWindowAndItsButtonsDecide) {
    for (const OfferCase& c : {OfferCase{"accept", "ExtraChallengeOfferPopup(Clone)/Card/Accept", true},
                               OfferCase{"refuse", "ExtraChallengeOfferPopup(Clone)/Card/Refuse", false}}) {
        SCOPED_TRACE(c.Name);
        GameSceneRun run(375, 667, Board, [](TallyrunProjectContext::Setup& s) { s.ExtraChallengeEnabled = true; },
                         0, BetOn);
        ASSERT_TRUE(run.InGameScene());
        const auto coins = FindService<Coins::ICoinsFacade>();
        const auto data = FindService<ExtraChallenge::ExtraChallengeDataManager>();
        const auto locker = FindService<Gameplay::GameUiLocker>();
        ASSERT_TRUE(coins && data && locker);
        ASSERT_EQ(coins->GetActualCount(), StartCoins);

        const std::string button = PathEndingIn(run, c.Button);
        ASSERT_FALSE(button.empty()) << "no offer popup";
        // The board waits under the popup without its lock.
        EXPECT_FALSE(locker->IsLocked());
        const std::string acceptLabel = PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)/Card/Accept/Label");
        const auto entries = Engine::SceneTree::Describe(run.Harness().host());
        const Engine::SceneTree::Entry* label = Engine::SceneTree::Find(entries, acceptLabel);
        ASSERT_NE(label, nullptr);
        const auto* text = label->Object->GetComponent<Engine::TextComponent>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().starts_with("Bet ")) << text->text();
        const std::string stage = PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)/Card/Stage/StageText");
        EXPECT_FALSE(stage.empty());

        ASSERT_TRUE(run.Harness().Press(button));
        run.Frames(60);
        EXPECT_TRUE(PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)/Card/Accept").empty()) << "the popup stays open";
        if (c.Accepts) {
            const auto bet = data->CurrentBet();
            ASSERT_TRUE(bet && bet->Target >= 1);
            EXPECT_GE(bet->Price, 1);
            EXPECT_GT(bet->Prize, bet->Price);
            EXPECT_EQ(coins->GetActualCount(), StartCoins - bet->Price);
            EXPECT_EQ(data->ConsecutiveDenials(), 0);
        } else {
            EXPECT_EQ(data->CurrentBet()->Target, 0);
            EXPECT_EQ(coins->GetActualCount(), StartCoins);
            EXPECT_EQ(data->ConsecutiveDenials(), 1);
        }
    }
}

// In Arabic the popup mirrors itself as every window of the game scene does
// but the game window over the board, and each of its texts, keyed or set in
// code, mirrors itself back: the title and the buttons read right to left.
TEST(ExtraChallengeScene, InArabicTheOfferMirrorsAndEveryTextReadsForward) {
    const DeviceLanguage arabic("ar_EG.UTF-8");
    GameSceneRun run(375, 667, Board, [](TallyrunProjectContext::Setup& s) { s.ExtraChallengeEnabled = true; }, 0,
                     BetOn);
    ASSERT_TRUE(run.InGameScene());
    const std::string popup = PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)");
    ASSERT_FALSE(popup.empty()) << "no offer popup";
    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    EXPECT_EQ(Engine::SceneTree::Find(entries, popup)->Object->transform()->localScale().x, -1);
    EXPECT_EQ(run.Window()->transform()->localScale().x, 1) << "the game window keeps the board's layout";
    const MirroredTexts texts = FindMirroredTexts(run);
    EXPECT_EQ(texts.Paths, std::vector<std::string>{});
    EXPECT_GT(texts.Shown, 8);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
