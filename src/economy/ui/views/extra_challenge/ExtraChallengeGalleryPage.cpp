/*
 * Builds a page of buttons that open the bet's popups over an in-memory purse, plus a live row of
 * stage bubbles. The constructor does all the work: it registers the templates with the purse,
 * sets up the windows canvas, then wires the buttons. Popup handlers build fresh data on each
 * press and reach the manager and the purse through handles that may have become empty. The
 * bubbles instead follow _state and _stateChanged, which the page itself owns, so the page has to
 * outlive the row's use of them.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeGalleryPage.h"

#include "economy/api/ICoinsFacade.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeCompletePopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeGameWindowContent.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeMissedPopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengePopupParts.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeRestartPopup.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeTemplates.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationListener.h"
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
    // The starting balance is set without a transaction, so nothing is announced for it.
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
    // Takes a positive count and negates it; no check is made here, so callers ask
    // HasEnoughCoinsFor first to keep the balance from going below zero.
    void SubtractCoins(std::int32_t count, std::string_view) override {
        Change(-count, Coins::CoinsCountChangeType::Subtract);
    }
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
    // Remembers just the latest change, whatever its type. After a prize and then a price, asking
    // for the prize's type gives an empty transaction.
    Coins::CoinTransactionData FindLastTransactionSafe(Coins::CoinsCountChangeType type) const override {
        return _last.Type == type ? _last : Coins::CoinTransactionData{};
    }
    Base::Event<const Coins::CoinTransactionData&>& CountChanged() override { return _countChanged; }

private:
    void Change(std::int32_t by, Coins::CoinsCountChangeType type) {
        // The old and new balances are recorded before _count moves, and listeners are told last,
        // so a listener that calls GetActualCount already sees the new balance. Adding 19 to 40
        // records 40 and 59.
        _last = {_count, _count + by, type};
        _count += by;
        _countChanged.Invoke(_last);
    }

    std::int32_t _count;
    Coins::CoinTransactionData _last;
    Base::Event<const Coins::CoinTransactionData&> _countChanged;
};

// A new object on each call, so no two popups share a bet.
std::shared_ptr<const ExtraChallengeBetData> SampleBet() {
    auto bet = std::make_shared<ExtraChallengeBetData>();
    bet->Price = 10;
    bet->Target = 3;
    bet->Prize = 19;
    return bet;
}

// Anchored to the middle of the page's top edge, so a negative y goes down. Columns at -88 and 88
// with a width of 160 leave a gap of 16 between buttons; rows at -60 and -114 with a height of 44
// leave 10.
GameObject* PageButton(Engine::Transform* page, const char* name, const char* label,
                       Engine::Vector2 position) {
    GameObject* object = Node(name, page, {0.5f, 1}, {0.5f, 1}, {160, 44}, position);
    Fill(object, Color::FromBytes(0x2F, 0x80, 0xED), true);
    Label(Node("Label", object->transform(), {0, 0}, {1, 1}), 16, Color::white(),
          Engine::TextAlignmentOptions::Center, label);
    object->AddComponent<Engine::Button>();
    return object;
}

void OnClick(GameObject* button, std::function<void()> action) {
    // Detach lets go of the returned subscription, so the handler stays on the button although
    // nothing here stores it.
    button->GetComponent<Engine::Button>()->onClick().Subscribe(std::move(action)).Detach();
}

} // namespace

// The purse is made in the initialiser list because the template registration in the body already
// hands it on.
ExtraChallengeGalleryPage::ExtraChallengeGalleryPage(
    std::shared_ptr<Localization::LocalizationControllerBase> localization,
    std::function<void(const std::string&)> print)
    : _coins(std::make_shared<GalleryCoins>(40)) {
    ExtraChallengeTemplates::Register({}, _coins, localization);
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    ExtraChallengeTemplates::AddTo(*settings);
    VaneUI::WindowsManager* windows = VaneUI::CreateWindowsCanvas("CoinBetPage", {375, 667}, 0);
    windows->SetSettings({settings});
    // The popups follow the language as in the game: in Arabic they mirror.
    windows->Initialize(std::make_shared<Localization::LocalizationListener>(localization));
    const Engine::Handle<VaneUI::WindowsManager> handle(windows);
    // The handlers hold the purse weakly, so the page's own pointer is not joined by one in every
    // button.
    const std::weak_ptr<Coins::ICoinsFacade> coins = _coins;

    GameObject* page = Node("Page", windows->transform(), {0, 0}, {1, 1});
    // First among the canvas's children, so the page's background lies behind siblings that come
    // later.
    page->transform()->SetAsFirstSibling();
    Fill(page, Color::FromBytes(0x23, 0x27, 0x33));
    Engine::Transform* root = page->transform();

    OnClick(PageButton(root, "gallery_offer", "Offer", {-88, -60}), [handle, coins, print] {
        VaneUI::WindowsManager* manager = handle.Get();
        if (!manager) {
            return;
        }
        ExtraChallengePopupData data;
        data.Bet = SampleBet();
        // The price is copied into the handler, which runs after this local data is gone. The
        // coins are taken on agreement and not on opening: from 40, one accepted bet leaves 30 and
        // four leave 0, after which HasEnoughCoinsFor stops further payments.
        data.Agreed = [coins, price = data.Bet->Price, print] {
            if (const auto purse = coins.lock(); purse && purse->HasEnoughCoinsFor(price)) {
                purse->SubtractCoins(price, "extra_challenge");
            }
            if (print)
                print("offer accepted");
        };
        data.Denied = [print] {
            if (print)
                print("offer refused");
        };
        manager->Open<ExtraChallengeOfferPopupController>(data, true);
    });
    OnClick(PageButton(root, "gallery_complete", "Complete", {88, -60}), [handle, coins, print] {
        VaneUI::WindowsManager* manager = handle.Get();
        const auto purse = coins.lock();
        // Without a purse no prize can be paid, so the popup is not opened either.
        if (!manager || !purse) {
            return;
        }
        // The prize is paid before its popup opens, as after a won game.
        ExtraChallengePopupData data;
        data.Bet = SampleBet();
        // On a fresh page this takes the purse from 40 to 59, and the transaction is of the type
        // ExtraChallenge. Every press pays again, whether or not the previous prize was collected.
        purse->AddCoins(data.Bet->Prize, Coins::CoinsCountChangeType::ExtraChallenge);
        data.Agreed = [print] {
            if (print)
                print("prize collected");
        };
        manager->Open<ExtraChallengeCompletePopupController>(data, true);
    });
    OnClick(PageButton(root, "gallery_missed", "Missed", {-88, -114}), [handle, print] {
        if (VaneUI::WindowsManager* manager = handle.Get()) {
            ExtraChallengePopupData data;
            data.Bet = SampleBet();
            data.Agreed = [print] {
                if (print)
                    print("missed continued");
            };
            manager->Open<ExtraChallengeMissedPopupController>(data, true);
        }
    });
    OnClick(PageButton(root, "gallery_restart", "Restart", {88, -114}), [handle, print] {
        if (VaneUI::WindowsManager* manager = handle.Get()) {
            // This popup takes its own data type, with plain numbers instead of a bet: 2 clears of
            // a target of 3, for a prize of 19.
            ExtraChallengeRestartPopupData data;
            data.Clears = 2;
            data.Target = SampleBet()->Target;
            data.Reward = SampleBet()->Prize;
            data.Accept = [print] {
                if (print)
                    print("restart asked");
            };
            data.Deny = [print] {
                if (print)
                    print("restart refused");
            };
            manager->Open<ExtraChallengeRestartPopupController>(data, true);
        }
    });

    // The game window's bubbles for a bet of seven stages, two cleared; each
    // press clears one more.
    GameObject* strip = Node("Bubbles", root, {0.5f, 1}, {0.5f, 1}, {340, 48}, {0, -190});
    Fill(strip, Color::FromBytes(0xF4, 0xF6, 0xFA));
    ExtraChallengeGameWindowContent* bubbles =
        ExtraChallengeTemplates::BuildGameWindowContent(strip->transform(), {}, localization->IsArabic());
    bubbles->rectTransform()->Stretch();
    // Set before OnSubscribe below, which reads the state to draw the first picture.
    _state = {2, 7};
    ExtraChallengeGameWindowContentData progress;
    progress.IsActive = [] { return true; };
    // State is read through the page and the event is passed by address, so both must stay where
    // they are while the row follows them; the page cannot be copied.
    progress.State = [this] { return _state; };
    progress.StateChanged = &_stateChanged;
    // OnInit comes first: it stores the data and decides whether the content is active, and
    // OnSubscribe draws and subscribes on that basis.
    bubbles->OnInit(progress);
    bubbles->OnSubscribe();
    OnClick(PageButton(root, "gallery_clear", "Clear a stage", {0, -254}), [this, print] {
        // Stops at the target, so a press after stage 7 of 7 neither changes the state nor sends
        // an event.
        if (_state.Current >= _state.Target) {
            return;
        }
        _state.Current += 1;
        // The state is changed before the event, so State() and the event agree. From 2 of 7 the
        // row receives 3 of 7; the target is unchanged, so the step is animated instead of
        // redrawn.
        _stateChanged.Invoke(_state);
        if (print)
            print("stage " + std::to_string(_state.Current) + " of " + std::to_string(_state.Target));
    });
}

ExtraChallengeGalleryPage::~ExtraChallengeGalleryPage() = default;

} // namespace Corvane::Tallyrun::ExtraChallenge
