/*
 * Checks which wallets and cards the board race offers after a game, and what the wallet does once
 * the player takes the doubled reward. The fixture starts an event, plays one won game and gives
 * the feature its card rules; the tests then ask the feature for its lists by game type. They
 * change the event, its asset or the rules between requests and expect the next list to follow. A
 * wallet handed out earlier is kept and used again, to show that its callbacks look at the event
 * as it is now.
 */
#include "engine/GameObject.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFeatureWidgets.h"
#include "events_snl/SnlModuleFixture.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using VaneUI::Wallet::VaneWalletData;

// The game's card rules of the module: the wallet after any game, the
// progress card after ordinary, daily and the events' own game types.
VaneUI::Widgets::VaneWidgetSetup GameCards(bool rewarded = true) {
    VaneUI::Widgets::VaneWidgetSetup cards;
    cards.SetupMode = 1;
    // Type 1 is in this list and 111 is not, which is why the first test asks for both.
    cards.GameModeForProgressWidget = std::vector<std::int32_t>{0, 1, 101, 103, 106, 107};
    cards.GameModeForPromoWidget = std::vector<std::int32_t>{};
    cards.ProviderMode = VaneUI::Widgets::WidgetProviderMode::ForceProgress;
    cards.EnableRewardedForWalletWidget = rewarded;
    return cards;
}

// Event 1 running and launched, its race on the fixture's board with 12
// dice of which the last game earned 3; the wallet kit's templates on two
// engine objects.
class SnlWallets : public SnlModuleFixture {
protected:
    SnlWallets() {
        // Setting the events comes first, because the lines after it work on the event in
        // _made[0].
        Started().SetEvents(Core::ConfiguredEvents{Config(1)});
        auto& race = RaceFixture::Started();
        _made[0]->Progress_ = &race;
        _made[0]->CanShowFullUi_ = true;
        _made[0]->MetaData().GeneralState = SnakesAndLaddersGeneralState::Active;
        _data.Progress->RewardMode = SnakesAndLaddersRewardMode::Balance;
        // Difficulty 0 earns 3 dice. The race is given 9, the completion without level data adds
        // none and the won one adds 3, which makes the 12 that the first test asserts.
        _data.Progress->RewardsForDifficulty = {{0, 3}};
        race.SetDices(9);
        race.AnyLevelCompleted(1, 0, nullptr);
        SnakesAndLaddersEventLevelData won{true, 1.0f};
        race.AnyLevelCompleted(1, 0, &won);
        _feature.emplace(*_controller, [this] { return _templates; });
        _feature->SetupWidgetLogic({GameCards()});
    }
    SnakesAndLaddersEventProgressController& Race() { return *_made[0]->Progress_; }
    // Null covers several cases: no list, a list without exactly one entry, or an entry without
    // data. Tests that must tell an absent list from an empty one ask the feature directly.
    std::shared_ptr<VaneWalletData> Wallet() {
        const auto wallets = _feature->GetWalletsList(1);
        return wallets && wallets->size() == 1 ? (*wallets)[0]->Data : nullptr;
    }

    SnakesAndLaddersFeatureWidgets::Templates _templates{
        Engine::GameObject::Create("chips")->AddComponent<VaneUI::Wallet::VaneWalletChipsBehaviour>(),
        Engine::GameObject::Create("badge")->AddComponent<VaneUI::Wallet::VaneRewardBadgeBehaviour>(), 9};
    // Declared after the templates its callback reads, so it is destroyed before them.
    std::optional<SnakesAndLaddersFeatureWidgets> _feature;
};

TEST_F(SnlWallets, AWonGameGivesTheWalletOfItsDiceAndNoCardYet) {
    ASSERT_EQ(Race().Dices(), 12u);
    for (const std::int32_t gameType : {1, 111}) {
        SCOPED_TRACE(gameType);
        const auto wallets = _feature->GetWalletsList(gameType);
        ASSERT_TRUE(wallets);
        ASSERT_EQ(wallets->size(), 1u) << "the wallet after any game type";
        const auto cards = _feature->GetWidgetsList(gameType);
        ASSERT_TRUE(cards);
        EXPECT_TRUE(cards->empty()) << "the progress card comes with its content";
    }
    const auto wallet = Wallet();
    ASSERT_TRUE(wallet);
    // The start amount is what the player had before the game: 12 dice now less the 3 just earned.
    EXPECT_EQ(wallet->StartAmount, 9);
    EXPECT_EQ(wallet->Amount, 3);
    EXPECT_TRUE(wallet->RewardedEnable);
    EXPECT_EQ(wallet->Id->SystemId(), 9u);
    EXPECT_EQ(wallet->Id->ItemId(), 1u);

    // Collecting pays the earned 3 a second time, 12 + 3 = 15, and the update request then answers
    // with the race's new total, not the amount stored in the wallet.
    wallet->OnWalletCollectReward();
    EXPECT_EQ(Race().Dices(), 15u) << "the doubled reward";
    EXPECT_EQ(_recorder->EventsNamed("lo_get_dice").back().Param("source"), "wallet_rewarded");
    EXPECT_EQ(wallet->UpdateAmountRequest(*wallet), 15);
}

TEST_F(SnlWallets, TheDoublingNeedsBothTheCardRulesAndTheAsset) {
    struct Case {
        const char* Name;
        bool Rules;
        bool Asset;
        bool Offered;
    };
    // The offer is the AND of the two switches, so each is turned off once while the other stays
    // on.
    for (const Case& c : {Case{"both", true, true, true}, Case{"asset off", true, false, false},
                          Case{"rules off", false, true, false}}) {
        SCOPED_TRACE(c.Name);
        // Both switches are set anew in every case, so none depends on the one before. The wallet
        // is asked for afterwards because its flag is worked out from the rules and the asset at
        // that time.
        _feature->SetupWidgetLogic({GameCards(c.Rules)});
        _made[0]->WalletAsset_->RewardedEnabled = c.Asset;
        const auto wallet = Wallet();
        ASSERT_TRUE(wallet);
        EXPECT_EQ(wallet->RewardedEnable, c.Offered);
    }
}

TEST_F(SnlWallets, NoWalletWithoutARunningEventOrItsAssetAndNoneForAFiledOne) {
    // Taken while the event still runs and held to the end, so that its callbacks can be tried
    // after the event has been filed.
    const auto wallet = Wallet();
    ASSERT_TRUE(wallet);
    _made[0]->WalletAsset_.reset();
    EXPECT_FALSE(Wallet()) << "the asset does not read";
    // The asset is put back so that the next refusal can only come from the finished state.
    _made[0]->WalletAsset_ = SnakesAndLaddersEventWalletWidgetScriptable{"dice", true};
    _made[0]->MetaData().GeneralState = SnakesAndLaddersGeneralState::Finished;
    EXPECT_FALSE(Wallet()) << "finished";

    _controller->Processor().MoveToFullyFinished(_made[0]);
    const std::uint32_t dice = Race().Dices();
    wallet->OnWalletCollectReward();
    EXPECT_EQ(Race().Dices(), dice) << "the event is gone";
    // -1 is the answer when there is no longer an event to read a total from; a real total of 0
    // stays distinct from it.
    EXPECT_EQ(wallet->UpdateAmountRequest(*wallet), -1);
    _feature->SetupWidgetLogic({});
    EXPECT_FALSE(_feature->GetWalletsList(1)) << "no card rules";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
