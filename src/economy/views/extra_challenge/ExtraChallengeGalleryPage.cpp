/*
 * Sets up a gallery page with its own windows canvas, a stand-alone purse and one button that
 * opens the offer popup. A click builds fresh popup data with two callbacks; accepting takes the
 * price from the purse if it can pay, and either answer prints a line. The purse announces each
 * change through its event, so listeners can follow the count without asking for it.
 */
#include "economy/views/extra_challenge/ExtraChallengeGalleryPage.h"

#include "economy/api/ICoinsFacade.h"
#include "economy/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "economy/views/extra_challenge/ExtraChallengeTemplates.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {

using Engine::Color;
using Engine::GameObject;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;

// A purse that pays what it holds, for the page's popups to count.
class GalleryCoins final : public Coins::ICoinsFacade {
public:
    explicit GalleryCoins(std::int32_t count) : _count(count) {}

    bool WasCoinsPopupShown() const override { return false; }
    void SetWasCoinsPopupShown(bool) override {}
    bool WasCoinsPopupHidden() const override { return false; }
    void SetWasCoinsPopupHidden(bool) override {}
    bool GetGameViewShow() const override { return true; }
    bool AreCoinsEnabled() const override { return true; }
    bool IsCoinsWidgetEnabled() const override { return true; }
    void Initialize() override {}
    std::int32_t GetBoosterPrice(Boosters::BoosterType) const override { return 0; }
    void AddCoins(std::int32_t count, Coins::CoinsCountChangeType type) override { Change(count, type); }
    // The amount comes in positive and is negated here; the reason text is not used. Nothing stops
    // the count from going below zero, so callers ask HasEnoughCoinsFor first.
    void SubtractCoins(std::int32_t count, std::string_view) override {
        Change(-count, Coins::CoinsCountChangeType::Subtract);
    }
    // An exact match is enough: a purse of 10 can pay a price of 10.
    bool HasEnoughCoinsFor(std::int32_t price) const override { return _count >= price; }
    std::int32_t GetActualCount() const override { return _count; }
    void OnGameFinished() override {}
    Coins::CoinsFinishedGamesProgress GetFinishedGamesProgress() const override {
        return Coins::CoinsFinishedGamesProgress::CreateEmpty();
    }
    std::int32_t GetRewardCount() const override { return 0; }
    std::int32_t GetExtraRewardCount() const override { return 0; }
    std::int32_t GetCoinsMultiplier() const override { return 0; }
    void OnPopupClaimButtonClicked() override {}
    // Only the latest change is remembered, so asking for a type other than its own gives an empty
    // transaction even if one of that type came earlier.
    Coins::CoinTransactionData FindLastTransactionSafe(Coins::CoinsCountChangeType type) const override {
        return _last.Type == type ? _last : Coins::CoinTransactionData{};
    }
    Base::Event<const Coins::CoinTransactionData&>& CountChanged() override { return _countChanged; }

private:
    void Change(std::int32_t by, Coins::CoinsCountChangeType type) {
        // The record is made from the old count before it moves: paying 10 from 40 stores 40, 30
        // and Subtract. The count is updated before the event, so a handler that reads
        // GetActualCount sees 30 as well.
        _last = {_count, _count + by, type};
        _count += by;
        _countChanged.Invoke(_last);
    }

    std::int32_t _count;
    Coins::CoinTransactionData _last;
    Base::Event<const Coins::CoinTransactionData&> _countChanged;
};

// Makes a new bet on each call and hands it out as const, so its readers cannot alter it.
std::shared_ptr<const ExtraChallengeBetData> SampleBet() {
    auto bet = std::make_shared<ExtraChallengeBetData>();
    bet->Price = 10;
    bet->Target = 3;
    bet->Prize = 19;
    return bet;
}

} // namespace

ExtraChallengeGalleryPage::ExtraChallengeGalleryPage(std::function<void(const std::string&)> print)
    : _coins(std::make_shared<GalleryCoins>(40)) {
    // The templates get the same purse that the button's callback charges, so both see one count.
    ExtraChallengeTemplates::Register({}, _coins);
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    ExtraChallengeTemplates::AddTo(*settings);
    VaneUI::WindowsManager* windows = VaneUI::CreateWindowsCanvas("CoinBetPage", {375, 667}, 0);
    windows->SetSettings({settings});
    windows->Initialize(nullptr);

    GameObject* page = Node("Page", windows->transform(), {0, 0}, {1, 1});
    // Placed before the canvas's other children, so that the popups are drawn over the page and
    // not behind it.
    page->transform()->SetAsFirstSibling();
    Fill(page, Color::FromBytes(0x23, 0x27, 0x33));
    GameObject* object = Node("gallery_offer", page->transform(), {0.5f, 1}, {0.5f, 1}, {240, 48}, {0, -120});
    Fill(object, Color::FromBytes(0x2F, 0x80, 0xED), true);
    Label(Node("Label", object->transform(), {0, 0}, {1, 1}), 17, Color::white(),
          Engine::TextAlignmentOptions::Center, "Offer");
    auto* button = object->AddComponent<Engine::Button>();
    // The handler holds the manager by handle and the purse by weak pointer, so it keeps neither
    // alive; a click after the manager is gone does nothing.
    button->onClick()
        .Subscribe([handle = Engine::Handle<VaneUI::WindowsManager>(windows), coins = std::weak_ptr(_coins), print] {
            VaneUI::WindowsManager* manager = handle.Get();
            if (!manager) {
                return;
            }
            ExtraChallengePopupData data;
            data.Bet = SampleBet();
            // The price is copied out of the bet, so the callback does not depend on the popup
            // data. At 10 a time the purse of 40 pays for four offers; a fifth takes nothing, yet
            // still prints its line, as the print stands outside the check.
            data.Agreed = [coins, price = data.Bet->Price, print] {
                if (const auto purse = coins.lock(); purse && purse->HasEnoughCoinsFor(price)) {
                    purse->SubtractCoins(price, "extra_challenge");
                }
                if (print) print("offer accepted");
            };
            data.Denied = [print] {
                if (print) print("offer refused");
            };
            manager->Open<ExtraChallengeOfferPopupController>(data, true);
        })
        .Detach();
}

ExtraChallengeGalleryPage::~ExtraChallengeGalleryPage() = default;

} // namespace Corvane::Tallyrun::ExtraChallenge
