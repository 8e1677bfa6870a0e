/*
 * Plays the second chance offer from the end of a game to its outcome: a granted reward, a
 * declined offer or none at all. SecondChanceFixture makes a SecondChanceController over the
 * services of WindowFixture; TryToShowSecondChance opens or queues the popup, the tests press its
 * buttons by name and answer the advert through the fake. Results are read from the profile, the
 * sent analytics and the fixture's lists of ended games and animations. The popup needs some steps
 * before it can be pressed, and the fixture's values may be changed after the controller is made.
 */
#include "WindowFixture.h"
#include "base/Exceptions.h"
#include "engine/text/TextComponent.h"
#include "fakes/RecordingCrashlytics.h"
#include "game_ui/window/second_chance/SecondChanceController.h"
#include "game_ui/window/second_chance/SecondChancePopupController.h"
#include "game_ui/window/second_chance/SecondChancePopupTemplate.h"
#include "menus/kit/PopupQueue.h"
#include "records/api/GameProfileData.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::Testing {
namespace {

using Platform::RewardedState;

// The rewarded advert's own popup, which takes the back key while it is up.
class RewardedCoverWindow final : public VaneUI::AbstractWindowController<CoverView> {
public:
    // The view is the same CoverView, so the window opens from the "Cover" template that
    // WindowFixture registers, and differs from CoverWindow by its type and this id.
    std::string ScreenId() const override { return "rewarded_popup"; }

protected:
    void OnSubscribe() override {}
};

// Walks up to the root and puts each name in front, giving a path such as "Canvas/A/B", the form
// harness.Press is given. A null transform gives an empty path.
std::string PathOf(const Engine::Transform* transform) {
    std::string path;
    for (; transform; transform = transform->parent()) {
        path = transform->gameObject()->name() + (path.empty() ? "" : "/" + path);
    }
    return path;
}

// Searches depth first and returns the first match, or null. A child is tested before its own
// children, and `under` itself is not tested.
const Engine::Transform* Find(const Engine::Transform* under, const std::string& name) {
    for (int i = 0; i < under->childCount(); ++i) {
        const Engine::Transform* child = under->GetChild(i);
        if (child->gameObject()->name() == name) {
            return child;
        }
        if (const Engine::Transform* found = Find(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// One call of the controller's end of game callback, with the arguments it got.
struct Ended {
    bool IsWin = false;
    float Delay = 0;
};

// The game window over a board, the popup's template and texts, and a
// second chance over the fixture's profile, model, adverts and analytics.
struct SecondChanceFixture {
    SecondChanceFixture() {
        // The template has to be registered and added to the scene before f.Open below, which
        // hands the scene to the windows manager.
        SecondChancePopupTemplate::Register({});
        SecondChancePopupTemplate::AddTo(*f.scene);
        // The {0} is filled with the stage number, so the test of the shown texts expects "Stage
        // 3".
        f.localization->SetText("game_screen_no_more_moves_desc1", "Stage {0}");
        f.localization->SetText("game_screen_no_more_moves_button1", "Continue");
        f.localization->SetText("game_screen_no_more_moves_desc2", "Watch a video for more adds");
        // The offer depends on this mode; with Disabled none is made, as the table of cases below
        // shows.
        f.profile->Change(
            [](Data::GameProfileData& p) { p.SecondChanceMode = Data::SecondChanceMode::EndGame; });
        f.Open();
        f.harness.Step(2);
    }

    // Makes a controller whose callbacks point back into this fixture, so it must not be used
    // after the fixture is gone. The number of adds and the scene flag are read when the
    // controller asks, not copied here, which lets a test change them while an offer is open.
    std::shared_ptr<SecondChanceController> Make() {
        SecondChanceServices services;
        services.GameProfile = f.profile;
        services.GameModel = f.model;
        services.Analytics = f.analytics;
        services.Rewarded = f.rewarded;
        services.Localization = Localization::ILocalizationController::Instance();
        services.Windows = f.manager;
        services.AddsCount = [this] { return adds; };
        services.AnimateAdds = [this](std::int32_t from, std::int32_t to) {
            animations.push_back({from, to});
        };
        services.IsGameScene = [this] { return gameScene; };
        // The instance is looked up when Make runs, so a test that records reports has to install
        // its recorder before calling Make.
        services.Crashlytics = Platform::IVaneCrashlytics::Instance();
        return std::make_shared<SecondChanceController>(
            [this](bool isWin, float delay) {
                ended.push_back({isWin, delay});
            },
            std::move(services));
    }
    // Null also when the offer exists but another window lies on top of it, or when it still waits
    // in the queue.
    std::shared_ptr<SecondChancePopupController> Popup() const {
        return std::dynamic_pointer_cast<SecondChancePopupController>(f.manager->GetTop());
    }
    // Looks the view up by its type, not by what is on top; null if the manager has none.
    SecondChancePopupView* View() const {
        return dynamic_cast<SecondChancePopupView*>(
            f.manager->GetView(Core::TypeKey::Of<SecondChancePopupView>()));
    }
    // Looks for the button only inside the popup's own view, so a button of the same name in
    // another window is not pressed. Returns false if the view or the button is not there, or if
    // the harness could not press it.
    bool Press(const char* button) {
        SecondChancePopupView* view = View();
        if (!view) {
            return false;
        }
        const Engine::Transform* found = Find(view->transform(), button);
        return found && f.harness.Press(PathOf(found));
    }
    // Shows the offer of a lost game and presses continue.
    std::shared_ptr<SecondChanceController> OfferAndContinue() {
        // The checks here are EXPECT because the ASSERT macros can be used only in functions that
        // return void. The caller keeps the controller so that it lives through the advert's
        // answers.
        auto controller = Make();
        EXPECT_TRUE(controller->TryToShowSecondChance(false));
        f.harness.Step(30);
        EXPECT_TRUE(Press("Continue"));
        return controller;
    }

    WindowFixture f;
    std::int32_t adds = 5;
    bool gameScene = true;
    // Stays empty for as long as the game has not been ended by the controller.
    std::vector<Ended> ended;
    std::vector<std::pair<std::int32_t, std::int32_t>> animations;
};

TEST(SecondChanceOffer, IsMadeOnlyWhereTheGameAllowsIt) {
    struct Case {
        const char* Name;
        Gameplay::GameType Type;
        bool IsWin;
        Data::SecondChanceMode Mode;
        bool Used;
        bool Offered;
    };
    using T = Gameplay::GameType;
    using M = Data::SecondChanceMode;
    // In these cases the tutorial gets no offer whatever its result, an event gets one only when
    // lost, and a default game gets one even when won. A used chance or the disabled mode rules it
    // out where the type would allow it.
    const Case cases[] = {
        {"tutorial won", T::Tutorial, true, M::EndGame, false, false},
        {"tutorial lost", T::Tutorial, false, M::EndGame, false, false},
        {"default won", T::Default, true, M::EndGame, false, true},
        {"event won", T::LiveOps, true, M::EndGame, false, false},
        {"event lost", T::LiveOps, false, M::EndGame, false, true},
        {"daily lost", T::Daily, false, M::EndGame, false, true},
        {"already used", T::Default, false, M::EndGame, true, false},
        {"mode disabled", T::Default, false, M::Disabled, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh fixture for each case, since an open popup or a used chance would carry over
        // into the next.
        SecondChanceFixture s;
        s.f.model->Type = c.Type;
        s.f.profile->Change([&](Data::GameProfileData& p) {
            p.SecondChanceMode = c.Mode;
            p.WasSecondChanceUsed = c.Used;
        });
        const auto controller = s.Make();
        EXPECT_EQ(controller->TryToShowSecondChance(c.IsWin), c.Offered);
        // No step is needed first: with no popup in the way the offer opens within the call.
        EXPECT_EQ(s.Popup() != nullptr, c.Offered);
        EXPECT_TRUE(s.ended.empty());
    }
}

TEST(SecondChanceOffer, ShowsTheRemoteAddsAndTheCurrentStage) {
    SecondChanceFixture s;
    s.adds = 3;
    // The stage shown is Clears plus one, so 2 gives "Stage 3".
    s.f.profile->Change([](Data::GameProfileData& p) { p.Clears = 2; });
    const auto controller = s.Make();
    ASSERT_TRUE(controller->TryToShowSecondChance(false));
    s.f.harness.Step(30);
    ASSERT_NE(s.View(), nullptr);
    EXPECT_EQ(s.View()->_addsCountText->text(), "3");
    EXPECT_EQ(s.View()->_stageText->text(), "Stage 3");
    EXPECT_TRUE(s.View()->_stageText->gameObject()->activeSelf());
    EXPECT_EQ(s.View()->_continueButtonText->text(), "Continue");
    EXPECT_TRUE(s.View()->_rewardIcon->activeSelf());
    EXPECT_EQ(s.Popup()->ScreenId(), "second_chance_popup");
    EXPECT_EQ(s.Popup()->Data().ContinueButtonColor,
              Engine::Color(46 / 255.0f, 134 / 255.0f, 237 / 255.0f, 1));
}

TEST(SecondChanceOffer, WaitsForAPopupOnTopToClose) {
    SecondChanceFixture s;
    s.f.manager->Open<CoverWindow>(true);
    s.f.harness.Step(30);
    const auto controller = s.Make();
    // True means that the offer was accepted, not that it is visible: it is still queued behind
    // the cover here.
    ASSERT_TRUE(controller->TryToShowSecondChance(false));
    s.f.harness.Step(5);
    EXPECT_EQ(s.Popup(), nullptr);
    EXPECT_EQ(UI::PopupQueue::QueuedCount(s.f.manager), 1u);
    s.f.manager->Back();
    s.f.harness.Step(30);
    EXPECT_NE(s.Popup(), nullptr);
    EXPECT_EQ(UI::PopupQueue::QueuedCount(s.f.manager), 0u);
}

// Queued behind a popup together with another screen's popup, the offer
// goes first by its priority; the other waits until the offer has closed.
TEST(SecondChanceOffer, OpensBeforeAnotherQueuedPopupByItsPriority) {
    SecondChanceFixture s;
    s.f.manager->Open<CoverWindow>(true);
    s.f.harness.Step(30);
    std::vector<std::string> opened;
    VaneUI::WindowsManager* windows = s.f.manager;
    // Scheduled before the offer, so in plain order of arrival it would open first. Its condition,
    // no popup on top, also keeps it back for as long as the offer is shown.
    UI::PopupQueue::ScheduleAction(
        windows,
        [&] {
            opened.push_back("restart offer");
            windows->Open<CoverWindow>(true);
        },
        [windows] { return !windows->IsTopPopup(); }, UI::PopupQueue::Priority::ExtraChallenge, std::nullopt,
        false);
    const auto controller = s.Make();
    ASSERT_TRUE(controller->TryToShowSecondChance(false));
    EXPECT_EQ(UI::PopupQueue::QueuedCount(s.f.manager), 2u);
    s.f.manager->Back();
    s.f.harness.Step(30);
    ASSERT_NE(s.Popup(), nullptr) << "the offer first";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(UI::PopupQueue::QueuedCount(s.f.manager), 1u);
    // Closing the offer makes the other action's condition true, and it runs during the steps that
    // follow.
    ASSERT_TRUE(s.Press("Cancel"));
    s.f.harness.Step(30);
    EXPECT_EQ(opened, std::vector<std::string>{"restart offer"});
    EXPECT_EQ(UI::PopupQueue::QueuedCount(s.f.manager), 0u);
}

TEST(SecondChanceReward, ACompletedAdvertAddsTheOfferedAddsInOneSave) {
    SecondChanceFixture s;
    s.adds = 3;
    int changes = 0;
    const auto counted = s.f.profile->SubscribeAddsLeftChanged([&] { ++changes; });
    const std::int32_t before = s.f.profile->Data().StageBonusAdds;
    const auto controller = s.OfferAndContinue();
    // Has to stop the test on failure, because the next lines take the last entry of Callbacks and
    // that is undefined on an empty list.
    ASSERT_EQ(s.f.rewarded->Keys, std::vector<std::string>{"new_add_plus"});
    // The flow's own count (7) is not what is granted.
    s.f.rewarded->Callbacks.back()(RewardedState::CompletedAd, 7, "", "");
    s.f.rewarded->Callbacks.back()(RewardedState::FinallyDone, 7, "", "");
    s.f.harness.Step(30);
    EXPECT_EQ(s.f.profile->Data().StageBonusAdds, before + 3);
    EXPECT_TRUE(s.f.profile->Data().WasSecondChanceUsed);
    // One change for the whole reward: saving the adds and the used flag in several steps would
    // risk counting more.
    EXPECT_EQ(changes, 1);
    // The counter runs from 0 up to the 3 offered adds.
    EXPECT_EQ(s.animations, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 3}}));
    EXPECT_EQ(s.f.analytics->Sent, std::vector<std::string>{"g_second_chance_used"});
    EXPECT_EQ(s.Popup(), nullptr);
    // A granted reward lets the game go on, so the end of game callback must not have been called.
    EXPECT_TRUE(s.ended.empty());
    // A later end of the same game offers nothing.
    EXPECT_FALSE(controller->TryToShowSecondChance(false));
}

TEST(SecondChanceReward, GrantsNothingWithoutACompletedAdvert) {
    SecondChanceFixture s;
    const auto controller = s.OfferAndContinue();
    // FinallyDone alone only says that the flow is over. Without CompletedAd before it nothing is
    // granted, and the popup stays open for another try.
    s.f.rewarded->Answer(RewardedState::FinallyDone);
    s.f.harness.Step(5);
    EXPECT_EQ(s.f.profile->Data().StageBonusAdds, 0);
    EXPECT_FALSE(s.f.profile->Data().WasSecondChanceUsed);
    EXPECT_NE(s.Popup(), nullptr);
    EXPECT_TRUE(s.f.analytics->Sent.empty());
}

TEST(SecondChanceReward, ContinueDuringARequestAsksForOneAdvert) {
    SecondChanceFixture s;
    const auto controller = s.OfferAndContinue();
    // The press itself still lands on the button; it is the controller that ignores it while the
    // first request has no answer, so the count of keys stays at 1.
    ASSERT_TRUE(s.Press("Continue"));
    EXPECT_EQ(s.f.rewarded->Keys.size(), 1u);
    // A failed advert ends the request: continue asks again.
    s.f.rewarded->Answer(RewardedState::Error);
    ASSERT_TRUE(s.Press("Continue"));
    EXPECT_EQ(s.f.rewarded->Keys.size(), 2u);
    EXPECT_NE(s.Popup(), nullptr);
}

TEST(SecondChanceReward, OutsideTheGameSceneTheEarnedRewardWaits) {
    SecondChanceFixture s;
    const auto controller = s.OfferAndContinue();
    // Changed only after the request went out, so the answer and not the offer meets the other
    // scene. The advert is completed, yet the bonus stays 0.
    s.gameScene = false;
    s.f.rewarded->Answer(RewardedState::CompletedAd);
    s.f.rewarded->Answer(RewardedState::FinallyDone);
    EXPECT_EQ(s.f.profile->Data().StageBonusAdds, 0);
}

TEST(SecondChanceDecline, TheCancelButtonEndsTheGameThenCloses) {
    SecondChanceFixture s;
    const auto controller = s.Make();
    ASSERT_TRUE(controller->TryToShowSecondChance(true));
    s.f.harness.Step(30);
    ASSERT_TRUE(s.Press("Cancel"));
    s.f.harness.Step(30);
    ASSERT_EQ(s.ended.size(), 1u);
    // The result passed to TryToShowSecondChance comes back unchanged: true here, false in the
    // back key test below.
    EXPECT_TRUE(s.ended[0].IsWin);
    EXPECT_FLOAT_EQ(s.ended[0].Delay, 0.3f);
    EXPECT_EQ(s.Popup(), nullptr);
}

TEST(SecondChanceDecline, TheBackKeyWaitsForTheRewardedPopup) {
    SecondChanceFixture s;
    const auto controller = s.OfferAndContinue();
    s.f.manager->Open<RewardedCoverWindow>(true);
    s.f.harness.Step(30);
    // The offer lies under the rewarded popup now, so this key must not decline it.
    s.f.harness.PressKey(Engine::KeyCode::Escape);
    s.f.harness.Step(30);
    EXPECT_TRUE(s.ended.empty());
    // Takes the rewarded popup away, which leaves the offer on top to receive the next back key.
    s.f.manager->Back();
    s.f.harness.Step(30);
    ASSERT_NE(s.Popup(), nullptr);
    // The advert request has still had no answer at this point, and the back key ends the game all
    // the same.
    s.f.harness.PressKey(Engine::KeyCode::Escape);
    s.f.harness.Step(30);
    ASSERT_EQ(s.ended.size(), 1u);
    EXPECT_FALSE(s.ended[0].IsWin);
    EXPECT_EQ(s.Popup(), nullptr);
}

TEST(SecondChanceFailure, AMissingStageTextMakesNoOfferAndOneReport) {
    SecondChanceFixture s;
    // Installed before Make, which picks up the current instance; a later one would not reach the
    // controller.
    Fakes::ScopedRecordingCrashlytics crashes;
    s.f.localization->SetText("game_screen_no_more_moves_desc1", "");
    const auto controller = s.Make();
    // The failure ends in a plain false and one report, without an exception reaching the caller.
    EXPECT_FALSE(controller->TryToShowSecondChance(false));
    s.f.harness.Step(5);
    EXPECT_EQ(s.Popup(), nullptr);
    EXPECT_EQ(crashes.Messages().size(), 1u);
}

TEST(SecondChanceFailure, AMissingCallbackIsRefused) {
    try {
        // The services are empty as well, so the error has to name the callback and not one of
        // them. An exception of another type is not caught here and fails the test.
        SecondChanceController controller({}, {});
        FAIL() << "no error";
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "onEndGame");
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
