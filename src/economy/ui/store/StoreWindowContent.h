#pragma once

#include "base/Subscription.h"
#include "economy/api/StoreConfig.h"
#include "economy/ui/store/StoreServices.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowContent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Coins {
class AnimatedCoinsValueProvider;
class CoinsCounter;
} // namespace Corvane::Tallyrun::Coins
namespace Corvane::Tallyrun::UI {
class VaneButton;
}
namespace Corvane::Tallyrun::UI::Components {
class TabBarController;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Economy {

class StorePreviewItemView;
struct StorePurchasePopupData;

// The theme store's page: one tab per category, a list of item cards with a
// themed preview each, applying owned items and buying others for coins
// through the purchase popup. Shown by the store window and as a page of
// the player's screen; its host drives its steps. A purchase is made when
// the popup has closed after its buy button: ownership is saved first, then
// the coins are taken, so a stop between the two never loses coins.
class StoreWindowContent final : public VaneUI::AbstractWindowContent {
public:
    static constexpr float FadeTime = 0.15f;
    static constexpr const char* PopupPlacement = "coin_shop_popup";
    // A card's height with the gap below it.
    static constexpr float CardStep = 104;

    // Set by the template.
    struct Parts {
        // One tab per category, keyed by the category's Locale.
        Engine::Handle<UI::Components::TabBarController> TabBar;
        // The cards' column, scrolled by Scroll inside the faded viewport.
        Engine::Handle<Engine::RectTransform> List;
        Engine::Handle<Engine::ScrollRect> Scroll;
        Engine::Handle<Engine::CanvasGroup> ListFade;
        Engine::Handle<UI::VaneButton> Back;
        Engine::Handle<Coins::CoinsCounter> CoinsCounter;
        Engine::Handle<Engine::GameObject> Popover;
        Engine::Handle<UI::VaneButton> PopoverCatcher;
        Engine::Handle<Engine::Image> BackgroundImage;
        // Makes one card under the list (card i CardStep below card i - 1).
        std::function<StorePreviewItemView*(Engine::Transform*)> MakeCard;
    };

    static void DescribeCopy(Engine::CopyDescription<StoreWindowContent>& d);

    void Setup(StoreServices services, Parts parts);
    // The manager the purchase popup opens in and back goes through; null
    // leaves the popup and back out.
    void SetWindowsManager(std::function<VaneUI::IWindowsManager*()> windows) {
        _windows = std::move(windows);
    }
    // What the back button does besides hiding the popover; by default the
    // manager's back.
    void SetOnBack(std::function<void()> onBack) { _onBack = std::move(onBack); }

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override;

    const std::string& ActiveConfigName() const { return _configName; }
    Coins::CoinsCounter* CoinsCounter() const;
    // The cards of the open tab, in order (hidden leftovers excluded).
    std::vector<StorePreviewItemView*> Cards() const;
    bool IsPopoverShown() const;
    // The tab bar's event: opens the first category of that Locale.
    void OnTabEnabled(const std::string& tabId);

protected:
    void OnDestroy() override;

private:
    void PrepareTabs();
    void PrepareList(const StoreConfig::Category& category);
    std::shared_ptr<GameUi::IBoardStyle> PreviewStyle(const StoreConfig::Item& item) const;
    void OnItemClick(const StoreConfig::Category& category, const StoreConfig::Item& item,
                     StorePreviewItemView& card);
    void OpenPurchase(const StoreConfig::Category& category, const StoreConfig::Item& item);
    void Purchase(StoreConfig::CategoryKey category, const std::string& itemId);
    void RefreshPrices();
    void ShowPopover();
    void HidePopover();
    void SendScreen(const std::string& item);
    void SendAction(std::string_view action, const std::string& item);
    void PlayClick();
    void SubscribeTabs();
    const StoreConfig::Category* OpenCategory() const;

    StoreServices _services;
    Parts _parts;
    std::function<VaneUI::IWindowsManager*()> _windows;
    std::function<void()> _onBack;
    std::shared_ptr<const StoreConfig::Config> _config;
    std::string _configName;
    std::map<std::string, Engine::Handle<StorePreviewItemView>> _cardsByItem;
    std::vector<Engine::Handle<StorePreviewItemView>> _cards;
    bool _tabsSubscribed = false;
    Engine::Handle<StorePreviewItemView> _selectedCard;
    Engine::Handle<StorePreviewItemView> _appliedCard;
    std::optional<std::pair<StoreConfig::CategoryKey, float>> _pendingScroll;
    std::shared_ptr<Coins::AnimatedCoinsValueProvider> _animatedCoins;
    // Touches on the popover count from two frames after it showed.
    int _popoverShownFrame = 0;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Economy
