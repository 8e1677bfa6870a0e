/*
 * Checks what the snakes-and-ladders event adds to the win screen: a wallet with the dice the last
 * game earned, and a progress card whose button leads to the event. The fixture puts one event on
 * a race controller, completes a won level and hands card rules to the feature, which the tests
 * then ask for wallets and cards by game type. Between requests they change the shared event, its
 * wallet asset, the rules or the templates, and fetch again to see the effect. Data fetched
 * earlier is also used after its event has gone.
 */
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFeatureWidgets.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetContent.h"
#include "events_snakes_and_ladders/SnlModuleFixture.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using VaneUI::Wallet::VaneWalletData;

// The game's card rules of the module: the wallet after any game, the
// progress card after ordinary, daily and the events' own game types.
VaneUI::Widgets::VaneWidgetSetup GameCards(bool rewarded = true) {
    VaneUI::Widgets::VaneWidgetSetup cards;
    cards.SetupMode = 1;
    // Game type 1 is listed here and 111 is not, which is the difference the first test relies on
    // for the progress card.
    cards.GameModeForProgressWidget = std::vector<std::int32_t>{0, 1, 101, 103, 106, 107};
    cards.GameModeForPromoWidget = std::vector<std::int32_t>{};
    cards.ProviderMode = VaneUI::Widgets::WidgetProviderMode::ForceProgress;
    // This is one half of the doubling offer; the wallet asset's own RewardedEnabled is the other.
    cards.EnableRewardedForWalletWidget = rewarded;
    return cards;
}

// Event 1 running and launched, its race on the fixture's board with 12
// dice of which the last game earned 3; the wallet kit's templates on two
// engine objects.
class SnlWallets : public SnlModuleFixture {
protected:
    SnlWallets() {
        Started().SetEvents(Core::ConfiguredEvents{Config(1)});
        auto& race = RaceFixture::Started();
        _made[0]->Progress_ = &race;
        // The progress card needs this flag and the wallet needs the Active state set next; later
        // tests take them away one at a time.
        _made[0]->CanShowFullUi_ = true;
        _made[0]->MetaData().GeneralState = SnakesAndLaddersGeneralState::Active;
        _data.Progress->RewardMode = SnakesAndLaddersRewardMode::Balance;
        _data.Progress->RewardsForDifficulty = {{0, 3}};
        // The race starts from 9 dice and the win adds the 3 listed under key 0, giving 12. The
        // reward mode and the table have to be set before the win, or it would not pay by them.
        race.SetDices(9);
        race.AnyLevelCompleted(1, 0, nullptr);
        SnakesAndLaddersEventLevelData won{true, 1.0f};
        race.AnyLevelCompleted(1, 0, &won);
        // The lambda reads _templates when it is called, so a test can clear a template after the
        // feature has been built and still see the effect.
        _feature.emplace(*_controller, [this] { return _templates; });
        _feature->SetupWidgetLogic({GameCards()});
    }
    SnakesAndLaddersEventProgressController& Race() { return *_made[0]->Progress_; }
    // Returns null both when there is no list at all and when the list does not hold exactly one
    // wallet, so callers needing to tell these apart ask the feature directly.
    std::shared_ptr<VaneWalletData> Wallet() {
        const auto wallets = _feature->GetWalletsList(1);
        return wallets && wallets->size() == 1 ? (*wallets)[0]->Data : nullptr;
    }

    SnakesAndLaddersFeatureWidgets::Templates _templates{
        Engine::GameObject::Create("chips")->AddComponent<VaneUI::Wallet::VaneWalletChipsBehaviour>(),
        Engine::GameObject::Create("badge")->AddComponent<VaneUI::Wallet::VaneRewardBadgeBehaviour>(), 9,
        Engine::GameObject::Create("card")->AddComponent<VaneUI::Widgets::VaneBaseWidgetController>(),
        Engine::GameObject::Create("body")->AddComponent<SnakesAndLaddersWinScreenWidgetContent>()};
    std::optional<SnakesAndLaddersFeatureWidgets> _feature;
};

TEST_F(SnlWallets, AWonGameGivesTheWalletOfItsDiceAndTheCardAfterTheCardRulesGameTypes) {
    ASSERT_EQ(Race().Dices(), 12u);
    // The wallet must come for both game types, while the card comes for 1 and not for 111.
    for (const auto& [gameType, cardCount] : {std::pair{1, 1u}, std::pair{111, 0u}}) {
        SCOPED_TRACE(gameType);
        const auto wallets = _feature->GetWalletsList(gameType);
        ASSERT_TRUE(wallets);
        ASSERT_EQ(wallets->size(), 1u) << "the wallet after any game type";
        const auto cards = _feature->GetWidgetsList(gameType);
        ASSERT_TRUE(cards);
        EXPECT_EQ(cards->size(), cardCount) << "the progress card after a Daily game, none after water sort";
    }
    const auto wallet = Wallet();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->StartAmount, 9);
    EXPECT_EQ(wallet->Amount, 3);
    EXPECT_TRUE(wallet->RewardedEnable);
    EXPECT_EQ(wallet->Id->SystemId(), 9u);
    EXPECT_EQ(wallet->Id->ItemId(), 1u);

    // Collecting pays the 3 dice of the last game a second time, 12 + 3 = 15, and an amount
    // request afterwards answers with the race's new total rather than the amount stored in the
    // wallet.
    wallet->OnWalletCollectReward();
    EXPECT_EQ(Race().Dices(), 15u) << "the doubled reward";
    EXPECT_EQ(_recorder->EventsNamed("lo_get_dice").back().Param("source"), "wallet_rewarded");
    EXPECT_EQ(wallet->UpdateAmountRequest(*wallet), 15);
}

TEST_F(SnlWallets, TheProgressCardShowsTheRaceOfItsEventAndItsTapOpensTheEvent) {
    const auto cards = _feature->GetWidgetsList(0);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 1u);
    const auto& pair = *(*cards)[0];
    EXPECT_EQ(pair.WidgetTemplate, _templates.Card);
    const auto data = std::dynamic_pointer_cast<VaneUI::Widgets::VaneBaseWidgetData>(pair.Data);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Id->ItemId(), 1u);
    EXPECT_EQ(data->ContentData.ContentTemplate, _templates.Content);
    const auto body =
        std::dynamic_pointer_cast<SnakesAndLaddersWinScreenWidgetContentData>(data->ContentData.Data);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Ev.lock(), _made[0]);
    ASSERT_TRUE(data->ButtonData);
    EXPECT_EQ(data->ButtonData->GetButtonText(), "um_snl_to_event") << "no texts registered: the key";

    // The position is filled in before the show is reported, since the event sent has to carry it
    // as "2".
    data->AnalyticsData->WidgetPosition = 2;
    data->AnalyticsData->WidgetShow(*data);
    const auto shown = _recorder->EventsNamed("lo_widget");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().Param("type"), "progress");
    EXPECT_EQ(shown.back().Param("position"), "2");
    _screens.Opens = {1};
    data->ButtonData->Click(*data);
    EXPECT_EQ(_screens.Asked.back(), "1 g_event_winscreen");
    EXPECT_EQ(_made[0]->WidgetClicks, 1);
    EXPECT_EQ(_recorder->EventsNamed("lo_widget_action").back().Param("action"), "open");

    _controller->Processor().MoveToFullyFinished(_made[0]);
    // The card data is still held after its event was filed, so its button can be pressed; an
    // unchanged count of requests shows that the press asked for no screen.
    const auto asked = _screens.Asked.size();
    data->ButtonData->Click(*data);
    EXPECT_EQ(_screens.Asked.size(), asked) << "a filed event opens nothing";
}

TEST_F(SnlWallets, NoCardForAnEventThatIsNotShowableOrWithoutTemplates) {
    // Each condition is put back before the next is broken, so every empty list has a single
    // cause. The list itself must exist, because it is dereferenced.
    _made[0]->IsTerminated_ = true;
    EXPECT_TRUE(_feature->GetWidgetsList(0)->empty()) << "ended";
    _made[0]->IsTerminated_ = false;
    _made[0]->CanShowFullUi_ = false;
    EXPECT_TRUE(_feature->GetWidgetsList(0)->empty()) << "not launched";
    _made[0]->CanShowFullUi_ = true;
    _templates.Content = nullptr;
    EXPECT_TRUE(_feature->GetWidgetsList(0)->empty()) << "no body template";
}

TEST_F(SnlWallets, TheDoublingNeedsBothTheCardRulesAndTheAsset) {
    struct Case {
        const char* Name;
        bool Rules;
        bool Asset;
        bool Offered;
    };
    for (const Case& c : {Case{"both", true, true, true}, Case{"asset off", true, false, false},
                          Case{"rules off", false, true, false}}) {
        SCOPED_TRACE(c.Name);
        // The rules and the asset are both set before the wallet is fetched, and a new wallet is
        // fetched for each case. Either switch being off is enough to withdraw the offer.
        _feature->SetupWidgetLogic({GameCards(c.Rules)});
        _made[0]->WalletAsset_->RewardedEnabled = c.Asset;
        const auto wallet = Wallet();
        ASSERT_TRUE(wallet);
        EXPECT_EQ(wallet->RewardedEnable, c.Offered);
    }
}

// The chip shows the asset's picture of the dice when the package holds it
// as a PNG, and none otherwise.
TEST_F(SnlWallets, TheWalletsIconIsTheAssetsPictureWhenThePackageHoldsIt) {
    EXPECT_EQ(Wallet()->Icon, nullptr) << "no picture in the package";
    // Two bytes that are no image: the entry is found but cannot be decoded, and the wallet still
    // comes, just without an icon.
    _made[0]->Resources_["dice"] = {'n', 'o'};
    EXPECT_EQ(Wallet()->Icon, nullptr) << "not a PNG";
    // Binary mode keeps the PNG's bytes unaltered on platforms that translate line ends. If the
    // file did not open, the resource would be empty and the icon assertion below would fail.
    std::ifstream file(std::filesystem::path(TALLYRUN_TEST_DATA) / "snl_icon.png", std::ios::binary);
    _made[0]->Resources_["dice"] = {std::istreambuf_iterator<char>(file), {}};
    const auto wallet = Wallet();
    ASSERT_NE(wallet->Icon, nullptr);
    EXPECT_GT(wallet->Icon->rect().width, 0);
}

TEST_F(SnlWallets, NoWalletWithoutARunningEventOrItsAssetAndNoneForAFiledOne) {
    // Fetched while the event still runs, so that its callbacks can be tried at the end, once the
    // event is gone.
    const auto wallet = Wallet();
    ASSERT_TRUE(wallet);
    _made[0]->WalletAsset_.reset();
    EXPECT_FALSE(Wallet()) << "the asset does not read";
    // The asset is put back first, so the Finished state alone accounts for the missing wallet.
    _made[0]->WalletAsset_ = SnakesAndLaddersEventWalletWidgetScriptable{"dice", true};
    _made[0]->MetaData().GeneralState = SnakesAndLaddersGeneralState::Finished;
    EXPECT_FALSE(Wallet()) << "finished";

    _controller->Processor().MoveToFullyFinished(_made[0]);
    const std::uint32_t dice = Race().Dices();
    wallet->OnWalletCollectReward();
    EXPECT_EQ(Race().Dices(), dice) << "the event is gone";
    // The wallet answers -1 when there is no event left to ask for an amount.
    EXPECT_EQ(wallet->UpdateAmountRequest(*wallet), -1);
    // Without card rules the feature returns no list at all, unlike the empty list it gives when
    // an event merely does not qualify.
    _feature->SetupWidgetLogic({});
    EXPECT_FALSE(_feature->GetWalletsList(1)) << "no card rules";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
