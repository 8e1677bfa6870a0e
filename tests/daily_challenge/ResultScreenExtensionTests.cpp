// The game's part of the daily result screens on fakes, one frame at a
// time: the buttons wait for both the rate-us prompt and the events' popups
// with the avatar reward, each event popup is asked for a frame after the
// last closed, and the screen-action report carries the cards seen.
#include "daily_challenge/ui/result/DailyChallengeResultScreenExtension.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

// The game's popups: `eventPopups` pending event popups and `rewards`
// avatar rewards, each closed by the test.
struct FakeGame {
    // Counts the popups still to come. A successful TryShowEventPopup takes one off, and at zero
    // the call answers false and leaves Close as it was.
    int EventPopups = 0;
    int Rewards = 0;
    bool RateUsOpen = false;
    std::vector<std::string> Log;
    // The closing callback of the popup shown last, event or reward alike. Opening another popup
    // overwrites it, so a test calls it first. Before a first popup has opened it is empty, and
    // calling it would throw std::bad_function_call.
    std::function<void()> Close;

    // The lambdas keep a pointer to this object, so the fake must stay in place and outlive the
    // extension. The tests declare it first, which makes it the last to be destroyed.
    DailyChallengeResultScreenGame Make(bool avatars = true) {
        DailyChallengeResultScreenGame game;
        // Asking for the prompt is only logged and does not open it. A test that wants it open
        // sets RateUsOpen itself, before the frame in which the extension looks.
        game.ShowRateDialog = [this] { Log.push_back("rate-us asked"); };
        game.IsRateUsOpen = [this] { return RateUsOpen; };
        game.TryShowEventPopup = [this](std::function<void()> onClosed) {
            // Logged before the count is checked, so a refused request shows in the log as well as
            // a successful one.
            Log.push_back("event asked");
            if (EventPopups == 0)
                return false;
            --EventPopups;
            Close = std::move(onClosed);
            return true;
        };
        // With avatars off the callback stays unassigned, which is different from one that answers
        // false: no "reward asked" can reach the log.
        if (avatars) {
            game.TryOpenAvatarReward = [this](std::function<void()> onClosed) {
                Log.push_back("reward asked");
                if (Rewards == 0)
                    return false;
                --Rewards;
                Close = std::move(onClosed);
                return true;
            };
        }
        // The action and the seen names become one line, such as "action mainscreen Wallet Coins
        // Avatars", so a single comparison covers both the names and their order.
        game.SendScreenAction = [this](std::string_view action, const std::vector<std::string>& seen) {
            std::string line = "action " + std::string(action);
            for (const auto& name : seen)
                line += " " + name;
            Log.push_back(line);
        };
        game.PlaySound = [this](const std::string& sound) { Log.push_back("sound " + sound); };
        return game;
    }
};

TEST(ResultScreenExtension, TheButtonsUnlockOnlyOnceBothTheRateUsAndTheEventsPartsAreOver) {
    struct Case {
        const char* Name;
        bool EventsFirst;
    };
    for (const Case& c : {Case{"rate-us closes first", false}, Case{"events end first", true}}) {
        SCOPED_TRACE(c.Name);
        FakeGame fake;
        // Set before the first Tick, so that the prompt already counts as open once it has been
        // asked for.
        fake.RateUsOpen = true;
        DailyChallengeResultScreenExtension extension(fake.Make());
        std::vector<bool> applied;
        // Hooked up before OnSubscribed so that the lock is recorded as well as the unlock.
        extension.OnButtonsInteractable = [&](bool on) { applied.push_back(on); };
        extension.OnSubscribed();
        EXPECT_TRUE(fake.Log.empty()) << "the prompt waits for the next frame";
        extension.Tick();
        // The exact match also shows that no event popup was asked for: that part waits for
        // OnWidgetsAnimationFinished.
        EXPECT_EQ(fake.Log, std::vector<std::string>{"rate-us asked"});
        extension.Tick();
        EXPECT_FALSE(extension.PopupsFinished()) << "the prompt is open";
        if (c.EventsFirst) {
            // The fake has no popups and no rewards here, so a single Tick ends the events part.
            // The open prompt alone then keeps the buttons locked.
            extension.OnWidgetsAnimationFinished();
            extension.Tick();
            EXPECT_TRUE(extension.EventsFinished());
            EXPECT_FALSE(extension.ButtonsInteractable());
            fake.RateUsOpen = false;
            extension.Tick();
        } else {
            // The other order: the prompt ends first, and the buttons stay locked because the
            // events part has not even begun.
            fake.RateUsOpen = false;
            extension.Tick();
            EXPECT_TRUE(extension.PopupsFinished());
            EXPECT_FALSE(extension.ButtonsInteractable());
            extension.OnWidgetsAnimationFinished();
            extension.Tick();
        }
        EXPECT_TRUE(extension.ButtonsInteractable());
        // Comparing the whole list catches repeats too: one lock and one unlock, whichever part
        // ends last.
        EXPECT_EQ(applied, (std::vector<bool>{false, true}));
    }
}

TEST(ResultScreenExtension, EventPopupsComeOneAfterTheOtherAFrameApartThenTheAvatarReward) {
    FakeGame fake;
    fake.EventPopups = 2;
    fake.Rewards = 1;
    DailyChallengeResultScreenExtension extension(fake.Make());
    extension.OnWidgetsAnimationFinished();
    // Counts requests, not popups shown, since the fake logs the refused ones as well.
    const auto asked = [&] { return std::count(fake.Log.begin(), fake.Log.end(), "event asked"); };
    extension.Tick();
    EXPECT_EQ(asked(), 1);
    extension.Tick();
    EXPECT_EQ(asked(), 1) << "the first popup is showing";
    // Closing does not ask for the next popup by itself. The first Tick after it passes without a
    // request, and the second one asks.
    fake.Close();
    extension.Tick();
    EXPECT_EQ(asked(), 1) << "one frame after the close";
    extension.Tick();
    EXPECT_EQ(asked(), 2);
    fake.Close();
    // The first Tick lets the frame after the close pass. The second asks for a third popup, is
    // refused and goes on to the reward within the same frame.
    extension.Tick();
    extension.Tick();
    EXPECT_EQ(fake.Log.back(), "reward asked") << "no third popup: the reward";
    EXPECT_FALSE(extension.EventsFinished());
    fake.Close();
    extension.Tick();
    extension.Tick();
    EXPECT_TRUE(extension.EventsFinished()) << "the events had nothing more after the reward";
    // Traced: two requests that showed a popup, a third refused before the reward, and a fourth
    // refused after the reward had closed.
    EXPECT_EQ(asked(), 4) << "asked once more after the reward";
}

TEST(ResultScreenExtension, WithAvatarsOffTheEventsPartEndsRightAfterTheEventPopups) {
    FakeGame fake;
    DailyChallengeResultScreenExtension extension(fake.Make(false));
    extension.OnWidgetsAnimationFinished();
    extension.Tick();
    EXPECT_TRUE(extension.EventsFinished());
    // One entry in all: the refused event request ends the part in the same Tick, with no reward
    // request after it.
    EXPECT_EQ(fake.Log, std::vector<std::string>{"event asked"});
}

TEST(ResultScreenExtension, WithoutAGameBothPartsEndAtOnce) {
    // None of the game's callbacks is set. Calling an empty std::function throws, so the test
    // passes only if the extension checks for them before use.
    DailyChallengeResultScreenExtension extension({});
    extension.OnSubscribed();
    extension.OnWidgetsAnimationFinished();
    extension.Tick();
    extension.Tick();
    EXPECT_TRUE(extension.ButtonsInteractable());
    // Nothing is expected of these two calls except that they return without throwing.
    extension.SendScreenAction("mainscreen");
    extension.PlayLoseSound();
}

TEST(ResultScreenExtension, TheScreenActionCarriesEachCardSeenOnceAndTheLoseSoundFollowsItsSwitch) {
    for (const bool newEndGame : {false, true}) {
        SCOPED_TRACE(newEndGame);
        FakeGame fake;
        DailyChallengeResultScreenGame game = fake.Make();
        // Make leaves this switch unset, so the tests above run without it. Here it takes both
        // values.
        game.UseNewEndGameAnimation = [newEndGame] { return newEndGame; };
        DailyChallengeResultScreenExtension extension(std::move(game));
        extension.UpdateSeen({"Wallet", "Coins"});
        // "Coins" comes a second time and must not be repeated. The names keep the order in which
        // they were first seen: Wallet, Coins, Avatars.
        extension.UpdateSeen({"Coins", "Avatars"});
        extension.SendScreenAction("mainscreen");
        extension.PlayLoseSound();
        std::vector<std::string> expected{"action mainscreen Wallet Coins Avatars"};
        if (newEndGame)
            expected.push_back("sound NoMoves");
        EXPECT_EQ(fake.Log, expected);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
