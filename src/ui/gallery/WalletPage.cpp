/*
 * Builds an interactive page around a wallet card, its collect screen and a simulated advert.
 * BuildWalletPage fills one shared PageState and MakeData turns it into the card's data, so the
 * icons, manager, chip and badge must be in place before the first start. Play launches the card's
 * animation, and StandInRewarded answers advert requests after a delay. The wallets' callbacks
 * read and change Balances in the same state. Both button handlers hold that state by shared
 * pointer, which keeps it alive after the build returns, while the wallets' callbacks hold it
 * weakly.
 */
#include "ui/gallery/WalletPage.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenView.h"
#include "ui/windows/wallet/VaneWalletsWidgetController.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/wallet/WalletTemplates.h"
#include "ui/windows/widgets/AmountFormatter.h"

#include <memory>
#include <vector>

namespace Corvane::Gallery {

namespace {

using namespace Engine;
namespace Wallet = VaneUI::Wallet;
using Platform::RewardedState;

// The page's advert: half a second later it completes (then ends) or only
// ends, as the page's toggle says.
class StandInRewarded final : public Platform::IRewardedWrapper {
public:
    explicit StandInRewarded(std::function<void(const std::string&)> print) : _print(std::move(print)) {}
    using IRewardedWrapper::GetReward;
    void GetReward(std::string_view, Callback callback) override {
        // The choice and the printer are copied when the request is made, so pressing the toggle
        // during the half second does not change an advert already running, and the delayed call
        // does not need this object to be alive.
        const bool completes = Completes;
        const auto print = _print;
        Tweens::DelayedCall(0.5f, [callback, completes, print] {
            // FinallyDone comes last in both cases. A completed advert therefore calls back twice,
            // first with CompletedAd and 1, then with FinallyDone and 0; one closed early calls
            // back once.
            if (completes) {
                callback(RewardedState::CompletedAd, 1, {}, {});
            }
            print(completes ? "advert completed" : "advert closed early");
            callback(RewardedState::FinallyDone, 0, {}, {});
        });
    }
    bool Completes = true;

private:
    std::function<void(const std::string&)> _print;
};

// The raw pointers do not own their objects and are valid only while those objects live. Balances
// and Icons are indexed alike, by the wallet's position in MakeData.
struct PageState {
    std::shared_ptr<StandInRewarded> Rewarded;
    VaneUI::WindowsManager* Manager = nullptr;
    Wallet::VaneWalletsWidgetController* Card = nullptr;
    Wallet::VaneWalletChipsBehaviour* Chip = nullptr;
    Wallet::VaneRewardBadgeBehaviour* Badge = nullptr;
    std::vector<int> Balances;
    std::function<void(const std::string&)> Print;
    // The two wallets' currencies: the game's dice and moves.
    std::shared_ptr<Engine::Sprite> Icons[2];
};

// One of the game's prize drawings ("sprites/NAME.png"); null without the
// asset tree.
std::shared_ptr<Engine::Sprite> WalletPagePicture(const std::filesystem::path& assets,
                                                  const std::string& name) {
    const std::string file = (assets / "sprites" / (name + ".png")).string();
    const auto loaded = Engine::TextureLoader::FromPngFile(file);
    // The check comes before SpriteOrPlaceholder so that a file that does not load yields null and
    // the wallet falls back to a plain block, not to a placeholder picture.
    return loaded ? Engine::TextureLoader::SpriteOrPlaceholder(loaded, name) : nullptr;
}

// Two wallets whose owners keep their balances on the page.
std::shared_ptr<Wallet::VaneWalletsWidgetData>
MakeData(const std::shared_ptr<PageState>& page,
         const std::shared_ptr<const Localization::ILocalizationController>& localization) {
    struct Sample {
        int Start;
        int Amount;
    };
    const Sample samples[] = {{120, 7}, {45, 3}};
    // Each start calls this again, so the list is emptied first and ends with two entries: 120 + 7
    // = 127 and 45 + 3 = 48. The owner's balance thus already includes the income that the wallet
    // has still to show.
    page->Balances.clear();
    std::vector<Wallet::VaneWalletDataPair> pairs;
    std::uint32_t item = 0;
    for (const Sample& sample : samples) {
        // Taken before push_back, the index is the new entry's own position, 0 and then 1. It also
        // picks the icon, and Icons has two places, so a third sample needs a third icon. Item
        // numbers run one ahead, as 1 and 2.
        const std::size_t index = page->Balances.size();
        page->Balances.push_back(sample.Start + sample.Amount);
        const std::weak_ptr<PageState> weak = page;
        auto wallet = std::make_shared<Wallet::VaneWalletData>(
            std::make_shared<VaneUI::Widgets::VaneWidgetId>(9, 1, ++item), page->Icons[index], sample.Start,
            sample.Amount, true,
            [weak, index](const Wallet::VaneWalletData& data) {
                // With the first balance at 127 and an Amount of 7 this leaves 134. The page is
                // locked anew at each call, so a wallet that outlives it changes nothing here and
                // gets -1 from the balance query below.
                if (auto p = weak.lock()) {
                    p->Balances[index] += data.Amount;
                }
            },
            [weak, index](const Wallet::VaneWalletData&) {
                const auto p = weak.lock();
                return p ? p->Balances[index] : -1;
            },
            std::make_shared<Wallet::VaneWalletAnalyticsData>(
                nullptr, nullptr, nullptr, [weak](const Wallet::VaneWalletData& data) {
                    if (auto p = weak.lock()) {
                        p->Print("collected wallet " + std::to_string(data.Id->ItemId()));
                    }
                }));
        wallet->Localization = localization;
        pairs.push_back({page->Chip, page->Badge, wallet});
    }
    VaneUI::WindowsManager* manager = page->Manager;
    auto data = std::make_shared<Wallet::VaneWalletsWidgetData>(
        std::make_shared<VaneUI::Widgets::VaneWidgetId>(0, 0, 0), 375, std::move(pairs),
        Wallet::VaneWalletWidgetRewardedData{page->Rewarded, "currency_double_reward", false}, nullptr,
        std::make_shared<VaneUI::Widgets::VaneWidgetAnalyticsData>(),
        [manager]() -> VaneUI::IWindowsManager* { return manager; },
        std::make_shared<VaneUI::Widgets::AmountFormatter>(localization), true, 100);
    return data;
}

// A label in the font of the page's language.
TextComponent* PageLabel(RectTransform* rect, const std::string& text, float size, bool arabic,
                         TextAlignmentOptions alignment = TextAlignmentOptions::Center) {
    // Not the shared Label: that one turns back a mirrored page, and this
    // page is not mirrored.
    auto* label = rect->gameObject()->AddComponent<TextComponent>();
    label->SetFont(arabic ? DefaultFonts::Arabic() : DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetColor(Color::white());
    label->SetAlignment(alignment);
    label->SetText(text);
    return label;
}

Button* PageButton(const char* name, Transform* parent, Vector2 at, const std::string& text, Color color,
                   bool arabic) {
    RectTransform* rect = Placed(name, parent, {0.5f, 0}, {0.5f, 0}, at, {150, 44});
    Image* face = Fill(rect, color, true);
    face->SetRaycastTarget(true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    PageLabel(Stretched("Label", rect), text, 16, arabic);
    return button;
}

} // namespace

void BuildWalletPage(const Localization::LocalizationControllerBase& localization,
                     std::function<void(const std::string&)> print, const std::filesystem::path& assets) {
    const bool arabic = localization.IsArabic();
    // shared_from_this requires the controller to be owned by a shared_ptr already; a plain local
    // object would throw. The collect screen is registered before the windows manager is started
    // with its template name.
    Wallet::WalletTemplates::RegisterCollectScreen(localization.shared_from_this());
    auto page = std::make_shared<PageState>();
    page->Print = std::move(print);
    page->Icons[0] = WalletPagePicture(assets, "prize_dice");
    page->Icons[1] = WalletPagePicture(assets, "prize_moves");
    page->Rewarded = std::make_shared<StandInRewarded>(page->Print);
    page->Manager = StartWindowsManager("WalletPage", {Wallet::VaneWalletsCollectScreenView::TemplateName});
    Transform* root = page->Manager->transform();

    RectTransform* background = Stretched("Background", root);
    Fill(background, {0.09f, 0.11f, 0.18f, 1});
    RectTransform* header = Box("Header", background, {0, 1}, {1, 1}, {0, -64}, {0, 0});
    PageLabel(Box("Title", header, {0, 0}, {1, 1}, {16, 0}, {-16, 0}),
              PageText(localization, "gallery_wallet_title"), 24, arabic,
              arabic ? TextAlignmentOptions::MidlineRight : TextAlignmentOptions::MidlineLeft);

    GameObject* templates = GameObject::Create("Templates", root);
    // The chip and badge made under this parent are patterns that MakeData hands out with every
    // wallet. The parent is inactive so that the patterns themselves do not show on the page.
    templates->SetActive(false);
    page->Chip = Wallet::WalletTemplates::Chip(templates->transform(), arabic);
    page->Badge = Wallet::WalletTemplates::Badge(templates->transform(), arabic);
    // The currencies' icons: a gold coin and a violet gem.
    page->Chip->Icon.Get()->SetColor({1, 0.8f, 0.25f, 1});
    page->Badge->Icon.Get()->SetColor({1, 0.8f, 0.25f, 1});

    page->Card = Wallet::WalletTemplates::Card(background);
    page->Card->RootRect.Get()->SetAnchoredPosition({0, -260});
    // Deals the card a fresh set of wallets, then shows and subscribes it. The lambda holds its
    // own references to the page and the localisation because Play runs a copy of it long after
    // this function has returned.
    const auto start = [page, texts = localization.shared_from_this()] {
        page->Card->Initialize(MakeData(page, texts));
        page->Card->Show();
        page->Card->Subscribe();
    };
    start();

    Button* play = PageButton("Play", background, {-85, 150}, PageText(localization, "gallery_wallet_play"),
                              {0.2f, 0.6f, 1, 1}, arabic);
    play->onClick()
        .Subscribe([page, start] {
            // While a window is open the press does nothing, so a second collect screen cannot be
            // stacked on the first. If the card has no animation left to play, it is first dealt
            // new data, back at 120 + 7 and 45 + 3.
            if (page->Manager->GetTop()) {
                return;
            }
            if (!page->Card->HasAnimation()) {
                start();
            }
            page->Print("collect screen opened");
            page->Card->LaunchAnimation([page] { page->Print("card settled"); });
        })
        .Detach();
    const std::string completes = PageText(localization, "gallery_wallet_ad_completes");
    const std::string fails = PageText(localization, "gallery_wallet_ad_fails");
    Button* toggle =
        PageButton("AdvertToggle", background, {85, 150}, completes, {0.35f, 0.38f, 0.5f, 1}, arabic);
    // PageButton returns only the button, so its label is looked up among the children. It starts
    // with the `completes` text to match the initial true of Completes, and the handler must keep
    // changing both together.
    TextComponent* toggleLabel = toggle->GetComponentInChildren<TextComponent>();
    toggle->onClick()
        .Subscribe([page, toggleLabel, completes, fails] {
            page->Rewarded->Completes = !page->Rewarded->Completes;
            toggleLabel->SetText(page->Rewarded->Completes ? completes : fails);
            page->Print(page->Rewarded->Completes ? "adverts complete" : "adverts fail");
        })
        .Detach();
}

} // namespace Corvane::Gallery
