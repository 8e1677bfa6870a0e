/*
 * Builds a gallery page with one button per sample popup and wires up a small rewarded module
 * behind it. The sample table feeds both the manager's items and the buttons, so the key a button
 * asks for is one the manager was given. A click goes to the manager's GetReward, which has the
 * adapter and the page's own windows canvas to show a popup with, and the outcome comes back as a
 * printed line. The page object owns the adverts module, adapter and manager, while the click
 * handlers hold the manager weakly.
 */
#include "platform/ui/rewarded/RewardedGalleryPage.h"

#include "base/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationListener.h"
#include "platform/ads/AdsManager.h"
#include "platform/rewarded/RewardedManager.h"
#include "platform/ui/rewarded/RewardedPopupTemplate.h"
#include "platform/ui/rewarded/RewardedUiAdapter.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

namespace Corvane::Platform {

namespace {

using Engine::Color;
using Engine::GameObject;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::Label;
using Tallyrun::UI::TemplateParts::Node;

// One row per button. Key serves as the item's key and placement, the button's node name and the
// argument of GetReward, so it has to be unique.
struct Sample {
    const char* Key;
    const char* Caption;
    bool Offer;
    bool Bottom;
};

const Sample Samples[] = {
    {"gallery_offer", "Offer", true, false},
    {"gallery_no_ad", "No advert", false, false},
    {"gallery_offer_bottom", "Offer, sheet", true, true},
    {"gallery_no_ad_bottom", "No advert, sheet", false, true},
};

// Fills in what the samples share; the row changes only the keys, the popup flag, the sheet flag
// and the backdrop.
RewardedItem ItemOf(const Sample& sample) {
    RewardedItem item;
    item.Key = sample.Key;
    item.Placement = sample.Key;
    item.FreeAfter = -1;
    item.CountRewards = 3;
    // The one field that tells an offer sample from a no-advert one.
    item.ShowPopup = sample.Offer;
    item.IsBottomPopup = sample.Bottom;
    item.CloseByBackgroundClick = true;
    item.IsGraphicPopup = true;
    // A sheet's picture part is as high as its icon: the tall backdrop is the centred form's.
    item.ShowGraphicBackground = !sample.Bottom;
    item.WithCounter = true;
    item.WithDescription = true;
    item.Sprite = "rw_popup_bg";
    item.DescriptionLocalizationKey = "noads_title";
    item.TitleKey = "rewarded_title";
    item.ButtonOkKey = "rewarded_watch";
    item.ButtonCancelKey = "rewarded_cancel";
    return item;
}

} // namespace

RewardedGalleryPage::RewardedGalleryPage(std::shared_ptr<Localization::LocalizationControllerBase> texts,
                                         std::function<void(const std::string&)> print) {
    RewardedPopupTemplate::Register();
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    RewardedPopupTemplate::AddTo(*settings);
    VaneUI::WindowsManager* windows = VaneUI::CreateWindowsCanvas("RewardedPage", {375, 667}, 0);
    windows->SetSettings({settings});
    // Its windows mirror in a right-to-left language, as the game's do.
    windows->Initialize(std::make_shared<Localization::LocalizationListener>(texts));
    // Never initialised: no advert is ever ready, as on a device without fill.
    _ads = AdsManager::Create();
    _adapter = std::make_shared<RewardedUiAdapter>();
    // Holds an engine handle and looks it up on each call, so the adapter does not keep a raw
    // pointer to a canvas that may be destroyed.
    _adapter->SetWindows([handle = Engine::Handle<VaneUI::WindowsManager>(
                              windows)]() -> VaneUI::IWindowsManager* { return handle.Get(); });
    std::vector<RewardedItem> items;
    for (const Sample& sample : Samples)
        items.push_back(ItemOf(sample));
    _manager = std::make_shared<RewardedManager>();
    // The manager gets a plain pointer to the adverts module, which _ads keeps alive. The texts
    // are moved only here, after the listener above has taken its copy.
    _manager->Init(RewardedManagerSetup{_ads.get(), nullptr, _adapter, std::move(texts)},
                   RewardedManagerSettings(7, std::move(items)));

    GameObject* page = Node("Page", windows->transform(), {0, 0}, {1, 1});
    // First among the canvas's children, so the windows are drawn over the page.
    page->transform()->SetAsFirstSibling();
    Fill(page, Color::FromBytes(0x23, 0x27, 0x33));
    float y = -120;
    for (const Sample& sample : Samples) {
        GameObject* object = Node(sample.Key, page->transform(), {0.5f, 1}, {0.5f, 1}, {240, 48}, {0, y});
        // Buttons are 48 high and 64 apart, which leaves gaps of 16: the four rows sit at -120,
        // -184, -248 and -312 from the top edge.
        y -= 64;
        Fill(object, Color::FromBytes(0x2F, 0x80, 0xED), true);
        Label(Node("Label", object->transform(), {0, 0}, {1, 1}), 17, Color::white(),
              Engine::TextAlignmentOptions::Center, sample.Caption);
        auto* button = object->AddComponent<Engine::Button>();
        // The subscription is detached and can outlast this page, so it captures a weak pointer
        // and its own copies of the key and printer. Once the page has gone, a click does nothing.
        button->onClick()
            .Subscribe([manager = std::weak_ptr(_manager), key = std::string(sample.Key), print] {
                const auto m = manager.lock();
                if (!m)
                    return;
                m->GetReward(key, [print](RewardedState state, std::int32_t count,
                                          const std::shared_ptr<Core::IFallbackData>&,
                                          const std::optional<RewardedAdditionalData>&) {
                    if (print)
                        print("rewarded " + std::string(Base::NameOf(state)) + " " + std::to_string(count));
                });
            })
            .Detach();
    }
}

// Members go in reverse order of declaration: the page lets go of the manager before the adverts
// module it points to, so keep _ads declared first.
RewardedGalleryPage::~RewardedGalleryPage() = default;

} // namespace Corvane::Platform
