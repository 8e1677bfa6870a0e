/*
 * Checks one bonus card: which state changes it accepts, and which clicks and advert results lead
 * to a pick. View writes down the calls it gets and lets a test fire its click events, and
 * Rewarded keeps the advert callback until the test plays it. A pick arrives through OnBonusChosen
 * and is collected in Chosen. SetUpCard has to run before a click is fired, since the card gets
 * its view from the factory passed there.
 */
#include "fakes/FakeExtendedParams.h"
#include "session/api/BonusModificator.h"
#include "session/bonus/BonusModificatorController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Gameplay::ChooseBonus;
using Corvane::Platform::RewardedState;
using State = BonusModificatorViewState;

struct View final : IBonusModificatorView {
    std::vector<std::string> Calls;
    Corvane::Base::Event<> Body;
    Corvane::Base::Event<> Choose;
    float WheelDelay = -1;
    void Setup(State, const BonusModificatorData&, const BonusModificatorCatalog&, bool,
               float wheelDelay) override {
        WheelDelay = wheelDelay;
        Calls.push_back("Setup");
    }
    void ResetScale() override { Calls.push_back("ResetScale"); }
    Corvane::Core::Tasks::Task<> SetState(State state, bool, bool hideAll) override {
        // The state is written as its number and hideAll as a suffix: Chosen with hideAll gives
        // "SetState 3 all".
        Calls.push_back("SetState " + std::to_string(static_cast<int>(state)) + (hideAll ? " all" : ""));
        return Corvane::Core::Tasks::CompletedTask();
    }
    Corvane::Base::Subscription SubscribeBodyClicked(std::function<void()> handler) override {
        return Body.Subscribe(std::move(handler));
    }
    Corvane::Base::Subscription SubscribeChooseClicked(std::function<void()> handler) override {
        return Choose.Subscribe(std::move(handler));
    }
    void SetBodyInteractable(bool) override { Calls.push_back("NotInteractable"); }
    void Destroy() override { Calls.push_back("Destroy"); }
};

struct Rewarded final : Corvane::Platform::IRewardedWrapper {
    std::vector<std::string> Keys;
    Callback Last;
    using IRewardedWrapper::GetReward;
    // The callback is kept and not called, so a test decides when the advert reports and with
    // what, even after the card is disposed. The using line keeps the base's other GetReward
    // overloads visible, which this override would hide.
    void GetReward(std::string_view key, Callback callback) override {
        Keys.emplace_back(key);
        Last = std::move(callback);
    }
};

class BonusCard : public testing::Test {
protected:
    void SetUpCard(State state, bool permanent = false) {
        Card.Setup(
            state,
            [this] {
                ++Made;
                return TheView;
            },
            2, MakeBonus(BonusModificatorType::Coins, 0, permanent, true, true), Catalog, true);
    }

    std::shared_ptr<View> TheView = std::make_shared<View>();
    std::shared_ptr<Rewarded> Ads = std::make_shared<Rewarded>();
    std::shared_ptr<Corvane::Fakes::FakeExtendedParams> Params =
        std::make_shared<Corvane::Fakes::FakeExtendedParams>();
    BonusModificatorCatalog Catalog;
    BonusModificatorController Card{Ads, Params};
    int Made = 0;
    std::vector<std::int32_t> Chosen;
    // Declared after Card and Chosen, so the subscription ends before either is destroyed.
    Corvane::Base::Subscription Token =
        Card.OnBonusChosen.Subscribe([this](std::int32_t id) { Chosen.push_back(id); });
};

struct ShowCase {
    const char* Name;
    State From;
    bool Permanent;
    bool CommonTags;
    State To;
    const char* Call; // nullptr: refused
};

class BonusCardShowState : public BonusCard, public testing::WithParamInterface<ShowCase> {};

TEST_P(BonusCardShowState, AcceptsOrRefuses) {
    Params->ChooseBonusShowCommonTags = GetParam().CommonTags;
    SetUpCard(GetParam().From, GetParam().Permanent);
    const auto shown = Card.ShowState(GetParam().To);
    EXPECT_EQ(shown.has_value(), GetParam().Call != nullptr);
    if (GetParam().Call) {
        EXPECT_EQ(TheView->Calls.back(), GetParam().Call);
        EXPECT_EQ(Card.State(), GetParam().To);
    } else {
        EXPECT_EQ(Card.State(), GetParam().From);
    }
}

// A change to the current state is refused, except for Hide, and Chosen accepts Hide but not
// Rewarded. Hiding a chosen card drops the " all" when the bonus is permanent or common tags are
// on, so part of the card stays shown.
INSTANTIATE_TEST_SUITE_P(
    States, BonusCardShowState,
    testing::Values(
        ShowCase{"ReadyToChosen", State::ReadyChoose, false, false, State::Chosen, "SetState 3 all"},
        ShowCase{"SameStateRefused", State::ReadyChoose, false, false, State::ReadyChoose, nullptr},
        ShowCase{"HideAgainAccepted", State::Hide, false, false, State::Hide, "SetState 6 all"},
        ShowCase{"ChosenRefusesAllButHide", State::Chosen, false, false, State::Rewarded, nullptr},
        ShowCase{"ChosenStageBonusHidesWhole", State::Chosen, false, false, State::Hide, "SetState 6 all"},
        ShowCase{"ChosenPermanentStaysForItsTag", State::Chosen, true, false, State::Hide, "SetState 6"},
        ShowCase{"ChosenWithCommonTagsStays", State::Chosen, false, true, State::Hide, "SetState 6"}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(BonusCard, TheBodyPicksOnlyWhenReadyAndTheViewIsMadeOnce) {
    SetUpCard(State::Start);
    TheView->Body.Invoke();
    EXPECT_TRUE(Chosen.empty());
    SetUpCard(State::ReadyChoose);
    TheView->Body.Invoke();
    EXPECT_EQ(Chosen, std::vector<std::int32_t>{2});
    // The second setup reuses the view: the factory ran once, and ResetScale came just with the
    // first setup.
    EXPECT_EQ(Made, 1);
    EXPECT_FLOAT_EQ(TheView->WheelDelay, 0.3f);
    EXPECT_EQ(TheView->Calls, (std::vector<std::string>{"Setup", "ResetScale", "Setup"}));
}

TEST_F(BonusCard, ARewardedPickNeedsTheAdvertWatchedToTheEnd) {
    SetUpCard(State::Rewarded);
    TheView->Choose.Invoke();
    ASSERT_EQ(Ads->Keys, std::vector<std::string>{"choose_bonus"});
    // FinallyDone without an earlier CompletedAd gives no pick. In the second round CompletedAd
    // comes first, and the two callbacks together give one pick, not two.
    Ads->Last(RewardedState::FinallyDone, 0, "", "");
    EXPECT_TRUE(Chosen.empty());
    TheView->Choose.Invoke();
    Ads->Last(RewardedState::CompletedAd, 1, "", "");
    Ads->Last(RewardedState::FinallyDone, 1, "", "");
    EXPECT_EQ(Chosen, std::vector<std::int32_t>{2});
}

TEST_F(BonusCard, ALateAdvertCallbackAfterDisposeReachesNothing) {
    SetUpCard(State::Rewarded);
    TheView->Choose.Invoke();
    Card.Dispose();
    // Rewarded still holds the callback, which now runs into a disposed card; it must neither pick
    // nor touch the view, whose last call stays Destroy.
    Ads->Last(RewardedState::CompletedAd, 1, "", "");
    Ads->Last(RewardedState::FinallyDone, 1, "", "");
    EXPECT_TRUE(Chosen.empty());
    EXPECT_EQ(TheView->Calls.back(), "Destroy");
}

} // namespace
