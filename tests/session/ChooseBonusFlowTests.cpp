/*
 * Runs the choose-bonus controller and its manager through whole flows: bonuses go to the manager,
 * the controller applies or offers them, and the tests read the outcome from the board, profile,
 * wallet and recording fakes. One fixture builds the object graph over a temporary folder, so a
 * second manager can start from the state an earlier one saved. Granting is asynchronous, so tests
 * that grant drain the main-thread dispatcher before looking at results. Catalog and balance data
 * come from files whose paths are macros.
 */
#include "board/BoardFixture.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/FakeResourceProvider.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/RecordingGameErrors.h"
#include "session/api/BonusModificator.h"
#include "session/bonus/BonusModificatorCatalogJson.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
using namespace Corvane::Tallyrun::Gameplay::ChooseBonus;
namespace Dispatcher = Corvane::Core::GamehostMainThreadDispatcher;

// Records the digits the controller announces as removed. The subscribe methods drop their
// callback and return an empty subscription, so an announcement goes no further, and the queries
// answer as if no digit had gone.
struct Counter final : CountingDigits::IBoardDigitCounter {
    std::vector<std::uint8_t> Told;
    bool AreDigitsRemoved() const override { return false; }
    Corvane::Base::Subscription SubscribeSingeNumberDisappeared(std::function<void(std::uint8_t)>) override {
        return {};
    }
    Corvane::Base::Subscription
    SubscribeDoubleNumberDisappeared(std::function<void(std::uint8_t, std::uint8_t)>) override {
        return {};
    }
    Corvane::Base::Subscription
    SubscribeStartValuesCalculated(std::function<void(const std::vector<std::uint8_t>&)>) override {
        return {};
    }
    void InvokeSingeNumberDisappeared(std::uint8_t digit) override { Told.push_back(digit); }
    std::optional<CountingDigits::DigitCounterValue> GetEmojiPopupValue() const override {
        return std::nullopt;
    }
    std::vector<std::uint8_t> GetRemovedDigits() const override { return {}; }
};

struct Wallet final : Corvane::Fakes::FakeCoinsFacade {};

// Logs each call as text with list sizes, so one vector comparison checks both order and counts.
// "Setup 0/0" is no bonus shown and a total of 0; "HideTags 1 1" is one bonus remaining and one
// dropped.
struct Tags final : IBonusModificatorTagContainerView {
    std::vector<std::string> Calls;
    void Setup(const std::vector<BonusModificatorData>& shown, std::int32_t total) override {
        Calls.push_back("Setup " + std::to_string(shown.size()) + "/" + std::to_string(total));
    }
    void HideAllTags() override { Calls.push_back("HideAllTags"); }
    void HideTags(const std::vector<BonusModificatorData>& remaining,
                  const std::vector<BonusModificatorData>& dropped) override {
        Calls.push_back("HideTags " + std::to_string(remaining.size()) + " " +
                        std::to_string(dropped.size()));
    }
};

struct AddsCounter final : Boosters::IBoosterAnimationController {
    std::vector<std::pair<std::int32_t, std::int32_t>> Animated;
    // Completion is in the test's hands: a caller awaiting Animate stays suspended until SetResult
    // is called here. One source serves all calls, so a later animation would then finish at once.
    Corvane::Core::Tasks::TaskCompletionSource<> Done;
    Corvane::Core::Tasks::Task<> Animate(std::int32_t from, std::int32_t to, float) override {
        Animated.emplace_back(from, to);
        return Done.GetTask();
    }
    void UpdateView() override {}
};

// Binary mode hands the bytes to the reader without newline translation. Opening is not checked
// here: a wrong path gives the reader empty text.
std::shared_ptr<const BonusModificatorCatalog> Catalog() {
    std::ifstream in(TALLYRUN_BONUS_CATALOG, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<const BonusModificatorCatalog>(ReadBonusModificatorCatalog(text.str()).Value());
}

// `auto variant` makes this a template, so each bonus family can pass its own enum, which is
// flattened to an int32. The compiler does not check that the enum fits `type`; the caller must
// pair them, as in RemoveNumbers with RemoveNumbers::Remove19.
BonusModificatorData Bonus(BonusModificatorType type, auto variant, bool permanent = false,
                           bool rewarded = false) {
    return MakeBonus(type, static_cast<std::int32_t>(variant), permanent, true, true, rewarded);
}

// Holds the collaborators that outlive a single manager and controller. Make replaces just those
// two, while the folder, models, profile and recorders carry on with whatever they already hold.
class ChooseBonusFlow : public testing::Test {
protected:
    // Game data and profile are prepared before Make, so the controller is set up in a default
    // game. The 5 allowed adds are the base the add-bonus test counts up from. With a null balance
    // there is nothing to draw offers from; a test that needs an offer calls Make again with one.
    ChooseBonusFlow() {
        Models->PrepareData(GameType::Default, "default");
        Profile->PrepareGame(GameType::Default, "default");
        Profile->Change([](Data::GameProfileData& d) { d.MaxAddsAllowed = 5; });
        Make(nullptr);
    }

    // A manager over the folder's saved state and `balance`, and its controller.
    void Make(std::shared_ptr<const BonusModificatorBalanceProvider> balance) {
        // The fixed seed keeps draws repeatable from run to run.
        Manager = std::make_shared<BonusModificatorManager>(BonusModificatorManager::Services{
            std::make_shared<Corvane::Fakes::FakeFolderDataProvider>(Dir.Path()), TheCatalog,
            std::move(balance), std::make_shared<Corvane::Base::Random>(1), Errors.Shared()});
        ChooseBonusController::Services services;
        services.Manager = Manager;
        services.Catalog = TheCatalog;
        services.GameProfileManager = Profile;
        services.UserProfileManager = User;
        services.SignalsToViewSender = View;
        services.CoinsFacade = Wallet;
        services.ExtendedParamsProvider = Params;
        services.VaneAppController = App;
        services.GameModelManager = Models;
        services.GameEventsInvoker = Hub;
        services.BoardDigitCounter = Digits;
        services.UiLocker = Locker;
        Controller = std::make_unique<ChooseBonusController>(services);
        // Only the tag bar and the adds counter are supplied; the other three arguments are null,
        // so the flows here have to work without them. This call also causes the "Setup 0/0" entry
        // that opens TagBar->Calls.
        Controller->SetupChooseBonus(TagBar, nullptr, Adds, nullptr, nullptr);
    }

    // Runs work still queued while the fixture's members are alive. The dispatcher is not owned by
    // the fixture, so a leftover continuation could otherwise run in a later test and touch
    // destroyed objects.
    void TearDown() override { Dispatcher::Drain(); }

    // Declaration order is dependency order: the path feeds Folder, Folder feeds Models and
    // Profile, and View feeds Locker. Destruction runs in reverse, so the controller and manager
    // go first and the temporary directory last.
    Corvane::Tests::TempDirectory Dir;
    Corvane::Fakes::ScopedRecordingGameErrors Errors;
    std::shared_ptr<Corvane::Fakes::FakeRecordFolder> Folder =
        std::make_shared<Corvane::Fakes::FakeRecordFolder>(Dir.Path());
    std::shared_ptr<Corvane::Fakes::FakeGameModelManager> Models =
        std::make_shared<Corvane::Fakes::FakeGameModelManager>(Folder);
    std::shared_ptr<Corvane::Fakes::FakeGameProfileManager> Profile =
        std::make_shared<Corvane::Fakes::FakeGameProfileManager>(Folder);
    std::shared_ptr<Corvane::Fakes::FakeUserProfileManager> User =
        std::make_shared<Corvane::Fakes::FakeUserProfileManager>();
    std::shared_ptr<SignalsToView> View = std::make_shared<SignalsToView>();
    // The member has the same name as its type, so `struct` is needed to pick the type where the
    // plain name would find the member.
    std::shared_ptr<struct Wallet> Wallet = std::make_shared<struct Wallet>();
    std::shared_ptr<Corvane::Fakes::FakeExtendedParams> Params =
        std::make_shared<Corvane::Fakes::FakeExtendedParams>();
    std::shared_ptr<Corvane::Fakes::FakeVaneAppController> App =
        std::make_shared<Corvane::Fakes::FakeVaneAppController>();
    std::shared_ptr<GameEvents> Hub = std::make_shared<GameEvents>();
    std::shared_ptr<Counter> Digits = std::make_shared<Counter>();
    std::shared_ptr<GameUiLocker> Locker = std::make_shared<GameUiLocker>(View);
    std::shared_ptr<Tags> TagBar = std::make_shared<Tags>();
    std::shared_ptr<AddsCounter> Adds = std::make_shared<AddsCounter>();
    std::shared_ptr<const BonusModificatorCatalog> TheCatalog = Catalog();
    std::shared_ptr<BonusModificatorManager> Manager;
    std::unique_ptr<ChooseBonusController> Controller;
};

// The 1s sit in cells 0, 8 and 16 and close; cell 3 was closed from the start. The board has no 9,
// yet the counter is told 1 and then 9: the announcements follow the bonus's digits, not what was
// found on the board.
TEST_F(ChooseBonusFlow, RemovingOneAndNineClosesTheOnesAndTellsTheCounterOfBoth) {
    Models->SetModel(BoardTests::MakeBoard("123*56781 234567812"));
    const int savesBefore = Models->Saves;
    Manager->AddBonusModificator({Bonus(BonusModificatorType::RemoveNumbers, RemoveNumbers::Remove19)});
    bool released = false;
    // Task and flag are parameters instead of captures because the lambda object is gone after
    // this statement, while the coroutine may still be suspended and need them. `released` and the
    // returned task stay in scope past the Drain.
    auto waiter = [](Corvane::Core::Tasks::Task<bool> task, bool& flag) -> Corvane::Core::Tasks::Task<> {
        flag = co_await task;
    }(Controller->WaitForBonusWindowEnd(), released);
    Controller->ShowAllBonusesAsync(false);
    Dispatcher::Drain();

    std::string open;
    for (const auto& cell : Models->Model()->Cells()) {
        open += cell->IsClosed() ? '*' : static_cast<char>('0' + cell->Number());
    }
    EXPECT_EQ(open, "*23*5678*2345678*2");
    EXPECT_EQ(Digits->Told, (std::vector<std::uint8_t>{1, 9}));
    EXPECT_GT(Models->Saves, savesBefore);
    EXPECT_FALSE(Locker->IsLocked());
    EXPECT_TRUE(released);
    // A granted bonus stays in the list and is only marked, so "nothing left to grant" does not
    // mean "nothing held".
    EXPECT_TRUE(Manager->GetBonusModificatorList(false)[0].IsGranted);
    EXPECT_FALSE(Controller->HasNotGrantedBonuses());
}

// The view gets one `done` that is due once per removed cell. Cells 0 and 8 hold a 1, so two calls
// are needed: after the first the input is still locked, after the second the flow ends and
// unlocks it.
TEST_F(ChooseBonusFlow, AnimatedRemovalWaitsForEveryCellsCallbackWithTheInputLocked) {
    Models->SetModel(BoardTests::MakeBoard("123456781"));
    Manager->AddBonusModificator({Bonus(BonusModificatorType::RemoveNumbers, RemoveNumbers::Remove1)});
    std::vector<std::function<void()>> callbacks;
    auto token =
        View->SubscribeRemoveNumberBonusAnimation([&](std::vector<CellId> ids, std::function<void()> done) {
            EXPECT_EQ(ids, (std::vector<CellId>{0, 8}));
            // Stores a copy per cell instead of calling it, so the test decides when each cell
            // finishes.
            callbacks.assign(ids.size(), done);
        });
    Controller->ShowAllBonusesAsync(true);
    Dispatcher::Drain();
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_TRUE(Locker->IsLocked());
    callbacks[0]();
    Dispatcher::Drain();
    EXPECT_TRUE(Locker->IsLocked());
    callbacks[1]();
    Dispatcher::Drain();
    EXPECT_FALSE(Locker->IsLocked());
}

// Plus and Plus2 are applied as one step: together 3 adds, animated from 5 to 8 in a single call,
// although one is permanent and the other is not.
TEST_F(ChooseBonusFlow, TwoAddBonusesAddTheirSumOnceAndRowsGoFromTheBottom) {
    Models->SetModel(BoardTests::MakeBoard("123456789 912345678 891234567"));
    Manager->AddBonusModificator({Bonus(BonusModificatorType::ExtraPlus, ExtraPlus::Plus, true),
                                  Bonus(BonusModificatorType::ExtraPlus, ExtraPlus::Plus2),
                                  Bonus(BonusModificatorType::Field, Rows::Remove2Row),
                                  Bonus(BonusModificatorType::Coins, ChooseBonus::Coins::Coins3x)});
    Controller->ShowAllBonusesAsync(true);
    Dispatcher::Drain();
    ASSERT_EQ(Adds->Animated.size(), 1u);
    EXPECT_EQ(Adds->Animated[0], (std::pair<std::int32_t, std::int32_t>(5, 8)));
    // Read before the animation is released: the stage adds are already stored while the flow
    // still waits on Animate.
    EXPECT_EQ(Profile->Data().StageBonusAdds, 3);
    Adds->Done.SetResult();
    Dispatcher::Drain();
    // Two rows asked on a three-row board: the top row stays.
    EXPECT_EQ(Models->Model()->Height(), 1);
    // The first cell tells which row survived. The rows begin with 1, 9 and 8, so a 1 means the
    // lower two went.
    EXPECT_EQ(Models->Model()->Cells()[0]->Number(), 1);
    EXPECT_EQ(Wallet->Added, 30);
    EXPECT_FALSE(Locker->IsLocked());
    EXPECT_FALSE(Controller->HasNotGrantedBonuses());
}

// The flag separates rewarded bonuses (true) from the others (false). Entries are joined by
// commas, and a permanent one gets a prefix, so a permanent Remove4 reads PermanentRemove4. With
// nothing held there is no value, as opposed to an empty text.
TEST_F(ChooseBonusFlow, TheAnalyticsTextNamesEachHeldBonus) {
    EXPECT_FALSE(Controller->TryGetBonuses(false));
    Manager->AddBonusModificator(
        {Bonus(BonusModificatorType::RemoveNumbers, RemoveNumbers::Remove4, true),
         Bonus(BonusModificatorType::Score, Score::Score2x),
         Bonus(BonusModificatorType::Coins, ChooseBonus::Coins::Coins6x, false, true)});
    EXPECT_EQ(Controller->TryGetBonuses(false), "PermanentRemove4,Score2x");
    EXPECT_EQ(Controller->TryGetBonuses(true), "Coins9x");
}

// A field clear removes the hint, which is not permanent, and keeps the permanent score bonus but
// takes away its granted mark, so it is due again. A finished game removes the permanent one too.
TEST_F(ChooseBonusFlow, AFieldClearDropsTheStageBonusesAndAFinishedGameAllOfThem) {
    Manager->AddBonusModificator({Bonus(BonusModificatorType::Score, Score::Score2x, true),
                                  Bonus(BonusModificatorType::ExtraHint, ExtraHint::Hint)});
    Manager->SetBonusTypeGranted(BonusModificatorType::Score);
    auto cell = std::make_shared<BoardCellData>(0, 5, false, 0);
    MatchEventData clear;
    clear.MatchInfo =
        MatchInfo(cell, cell, {}, {}, MatchType::Horizontal, MatchKind::Equal, 0, std::vector<int>{0}, true);
    // The finished state is supplied as a function, so the same event can be sent twice with a
    // different answer.
    clear.GetIsGameFinished = [] { return false; };
    (void)Controller->OnMatch({}, clear);
    const auto held = Manager->GetBonusModificatorList(false);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(held[0].IsPermanent);
    EXPECT_FALSE(held[0].IsGranted);
    // A held score bonus multiplies even while it is not marked as granted.
    EXPECT_EQ(Controller->GetScoreMultiplier(), 2);
    clear.GetIsGameFinished = [] { return true; };
    (void)Controller->OnMatch({}, clear);
    EXPECT_TRUE(Manager->GetBonusModificatorList(false).empty());
    // Adding bonuses through the manager logs nothing here; the later entries come from the two
    // matches.
    EXPECT_EQ(TagBar->Calls, (std::vector<std::string>{"Setup 0/0", "HideTags 1 1", "HideAllTags"}));
}

// The bonus is still held after the switch to the tutorial; the game type alone brings the
// multiplier from 3 down to 1.
TEST_F(ChooseBonusFlow, TheMultiplierIsOneOutsideTheDefaultGame) {
    Manager->AddBonusModificator({Bonus(BonusModificatorType::Score, Score::Score3x)});
    EXPECT_EQ(Controller->GetScoreMultiplier(), 3);
    Models->PrepareData(GameType::Tutorial, "tutorial");
    EXPECT_EQ(Controller->GetScoreMultiplier(), 1);
}

// The refusals differ in effect: switched off or too early leaves the stage ungranted, so an offer
// can still come later, while due but without offers marks it granted.
TEST_F(ChooseBonusFlow, NoOfferWhenSwitchedOffOrTooEarly) {
    EXPECT_FALSE(Controller->TryShowChooseBonusWindow(1));
    Params->ChooseBonusEnabled = true;
    Params->ChooseBonusStartHoursDelay = 24;
    // The clock is pinned so that 23.5 hours plus the later half hour lands exactly on 24, which
    // shows that the limit itself counts as due.
    Corvane::Core::CTime::SetUtcNow(Corvane::Core::DateTime(2026, 5, 2, 12, 0, 0));
    App->SetInstallDate(Corvane::Core::CTime::Now() - Corvane::Core::TimeSpan::FromHours(23.5));
    EXPECT_FALSE(Controller->TryShowChooseBonusWindow(1));
    EXPECT_FALSE(Manager->IsStageGranted());
    // At 24 hours the offer is due; without a balance it settles at once.
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromHours(0.5));
    EXPECT_FALSE(Controller->TryShowChooseBonusWindow(1));
    EXPECT_TRUE(Manager->IsStageGranted());
    // The clock is static state, so the real one must be put back for the tests that follow. The
    // checks above are EXPECTs, which do not return early and skip this line; an ASSERT could.
    Corvane::Core::CTime::UseSystemClock();
}

// With nothing to choose from, the call returns no window but still completes the stage: it is
// marked granted, no offer stays pending, and the held Hint2 gives the user 2 hints.
TEST_F(ChooseBonusFlow, FewerThanThreeOffersSettleTheStageAndApplyTheHeldBonuses) {
    Params->ChooseBonusEnabled = true;
    Models->SetModel(BoardTests::MakeBoard("123456789"));
    Manager->AddBonusModificator({Bonus(BonusModificatorType::ExtraHint, ExtraHint::Hint2, true)});
    // The manager has no balance: the draw gives nothing.
    EXPECT_FALSE(Controller->TryShowChooseBonusWindow(1));
    Dispatcher::Drain();
    EXPECT_TRUE(Controller->IsStageGranted());
    EXPECT_TRUE(Manager->CurrentBonuses().empty());
    EXPECT_TRUE(Manager->CurrentBonusesState().empty());
    EXPECT_EQ(User->Hints(), 2);
    EXPECT_FALSE(Controller->TryShowChooseBonusWindow(1));
    // The granted mark is what blocked the second offer; a new stage clears it.
    Controller->NewStageStarted();
    EXPECT_FALSE(Controller->IsStageGranted());
}

// The offer is kept by the manager as soon as it is made, with one state byte per bonus, all 0 at
// this point. The stage stays ungranted while the offer is open.
TEST_F(ChooseBonusFlow, AnOfferOfThreeIsSavedAndShownAgainAfterAnInterruption) {
    Params->ChooseBonusEnabled = true;
    Models->SetModel(BoardTests::MakeBoard("123456789 912345678 891234567 789123456"));
    auto resources = std::make_shared<Corvane::Fakes::FakeResourceProvider>();
    std::ifstream in(TALLYRUN_BONUS_BALANCE_PACKAGE, std::ios::binary);
    resources->Resources["bonus_balance"] = {std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
    const auto balance = std::make_shared<BonusModificatorBalanceProvider>(resources, "", Errors.Shared());
    // Lets any work queued while the provider was built run before a manager draws from it.
    Dispatcher::Drain();
    Make(balance);
    const auto settings = Controller->TryShowChooseBonusWindow(2);
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->Offers.size(), 3u);
    EXPECT_EQ(Manager->CurrentBonuses(), settings->Offers);
    EXPECT_EQ(Manager->CurrentBonusesState(), (Corvane::Serialization::Bytes{0, 0, 0}));
    EXPECT_FALSE(Manager->IsStageGranted());
    // The game scene was left with the window open: the next start shows the same offer.
    Make(balance);
    // Manager and controller are new objects here, so the offer has to come back from the state
    // saved in the folder.
    const auto again = Controller->TryShowChooseBonusWindow(2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Offers, settings->Offers);
}

} // namespace
