/*
 * Runs a shop page: it turns a cached config into tabs and cards, tracks which card is selected
 * and which is applied, and takes coins for purchases. Setup must come before OnInit, since OnInit
 * already builds the coin provider from the services. ShowLogic loads the config and builds tabs
 * and cards, while OnSubscribe and OnUnsubscribe switch input on and off around it. A click goes
 * through OnItemClick, which applies an owned item, shows the popover when coins are short, or
 * opens the purchase popup, whose callback leads to Purchase and back into OnItemClick. The open
 * category is not held here but read from the store's runtime data through OpenCategory, so tabs,
 * clicks and analytics share one answer.
 */
#include "economy/ui/store/StoreWindowContent.h"

#include "base/Exceptions.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/ui/store/FieldPreview.h"
#include "economy/ui/store/StoreAnalytics.h"
#include "economy/ui/store/StorePreviewItemView.h"
#include "economy/ui/store/StorePurchasePopupController.h"
#include "economy/ui/store/StorePurchasePopupData.h"
#include "economy/ui/store/StoreRepository.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "economy/ui/views/coins/CoinsCounterData.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"
#include "game_ui/board/style/IBoardStyleOverride.h"
#include "game_ui/window/components/TabBarController.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/sound/SoundId.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/VaneTransition.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Economy {

namespace {

using StoreConfig::Category;
using StoreConfig::Item;
// Counted from the frame the popover is shown: if that is frame 100, catcher touches in frames 100
// and 101 are ignored and one in frame 102 hides it.
constexpr int PopoverGuardFrames = 2;
constexpr float CoinsCountTime = 0.5f;

// Leaving the store as it came: a modal sheet on tablets, a slide down on phones.
std::shared_ptr<VaneUI::IWindowTransition> BackTransition() {
    if (Corvane::Utils::ScreenUtils::IsTablet()) {
        return std::make_shared<UiElements::ModalWindowTransition>(UiElements::VaneTransitionType::Back,
                                                                   UiElements::ModalOpenType::New);
    }
    return std::make_shared<UiElements::VaneTransition>(UiElements::VaneTransitionType::Back,
                                                        UiElements::VaneTransitionDirection::UpToDown);
}

// Returns a pointer into the category's own item list, or null for an unknown id. It is good only
// while the config holding that category is alive, so callbacks that run later keep the id and
// look the item up again.
const Item* FindItem(const Category& category, std::string_view id) {
    const auto it = std::ranges::find(category.Items, id, &Item::ID);
    return it == category.Items.end() ? nullptr : &*it;
}

} // namespace

namespace {

// Replaces a handle taken from the original object with the one the clone map gives for it.
template <typename T> void Remap(Engine::Handle<T>& handle, const Engine::CloneMap& map) {
    handle = map.Map(handle.Get());
}

// Each handle in Parts needs a line here. One left out would still refer to the original page's
// object, so the clone would drive the wrong widget.
void RemapParts(StoreWindowContent::Parts& parts, const Engine::CloneMap& map) {
    Remap(parts.TabBar, map);
    Remap(parts.List, map);
    Remap(parts.Scroll, map);
    Remap(parts.ListFade, map);
    Remap(parts.Back, map);
    Remap(parts.CoinsCounter, map);
    Remap(parts.Popover, map);
    Remap(parts.PopoverCatcher, map);
    Remap(parts.BackgroundImage, map);
}

} // namespace

// Lists only what the page is given from outside. The config, cards, selection and subscriptions
// are left out, because ShowLogic and OnSubscribe build them.
void StoreWindowContent::DescribeCopy(Engine::CopyDescription<StoreWindowContent>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&StoreWindowContent::_services)
        .Mapped(&StoreWindowContent::_parts, RemapParts)
        .Field(&StoreWindowContent::_windows)
        .Field(&StoreWindowContent::_onBack);
}

// The three checks run before anything is assigned, so a throw leaves the earlier services and
// parts in place. Code below uses Store, Coins and DefaultStyle without null tests; Screens,
// Analytics and Sounds may be null and are tested where they are used.
void StoreWindowContent::Setup(StoreServices services, Parts parts) {
    if (!services.Store)
        throw Base::ArgumentNullException("_storeRepository");
    if (!services.Coins)
        throw Base::ArgumentNullException("_coinsFacade");
    if (!services.DefaultStyle)
        throw Base::ArgumentNullException("DefaultStyle");
    _services = std::move(services);
    _parts = std::move(parts);
}

void StoreWindowContent::OnInit(const std::any&) {
    auto actual = std::make_shared<Coins::ActualCoinsValueProvider>(_services.Coins);
    // The counter and Purchase share this one provider: the counter displays its value, and
    // Purchase animates it from the old balance to the new one.
    _animatedCoins = std::make_shared<Coins::AnimatedCoinsValueProvider>(actual);
    if (auto* counter = CoinsCounter()) {
        counter->OnInit(Coins::CoinsCounterData{_animatedCoins, _services.Localization});
    }
    if (_parts.Popover) {
        _parts.Popover->SetActive(false);
    }
}

Coins::CoinsCounter* StoreWindowContent::CoinsCounter() const {
    return _parts.CoinsCounter.Get();
}

void StoreWindowContent::ShowLogic() {
    if (auto* counter = CoinsCounter()) {
        counter->ShowLogic();
    }
    const auto cached = _services.Store->CachedConfig();
    // Compares the pointers, not the contents: tabs and cards are rebuilt only when the store
    // holds another config object. Showing the page again with the same config keeps the cards and
    // refreshes just their affordability.
    if (cached != _config) {
        _config = cached;
        _configName = _services.Store->ConfigName();
        PrepareTabs();
    }
    RefreshPrices();
    // Has to follow the config update, because the category reported comes from OpenCategory,
    // which reads _config. An empty item means the list itself is on screen, not a purchase popup.
    SendScreen("");
    _services.Store->SetHasOpenedStore();
    if (_parts.BackgroundImage) {
        _parts.BackgroundImage->SetColor(Engine::Color::white());
    }
}

void StoreWindowContent::HideLogic() {
    if (auto* counter = CoinsCounter()) {
        counter->HideLogic();
    }
}

void StoreWindowContent::OnUnload() {
    if (auto* counter = CoinsCounter()) {
        // The counter is unloaded while the provider it was given is still usable; the provider is
        // disposed after that.
        counter->OnUnload();
    }
    if (_animatedCoins) {
        _animatedCoins->Dispose();
        _animatedCoins.reset();
    }
}

void StoreWindowContent::OnOrientationChanged() {
    if (auto* counter = CoinsCounter()) {
        counter->OnOrientationChanged();
    }
}

void StoreWindowContent::OnDestroy() {
    _subscriptions.clear();
    if (_parts.ListFade) {
        Engine::Tweens::KillTarget(_parts.ListFade.Get());
    }
}

void StoreWindowContent::OnSubscribe() {
    // Clearing here, together with UnsubscribeAll on the buttons below, keeps a second call
    // without an OnUnsubscribe between from attaching the handlers twice.
    _subscriptions.clear();
    if (_parts.Back) {
        _parts.Back->UnsubscribeAll();
        _parts.Back->Subscribe([this] {
            HidePopover();
            PlayClick();
            // A callback set through SetOnBack replaces the manager's back entirely. With neither
            // a callback nor a manager, the button just hides the popover and clicks.
            if (_onBack) {
                _onBack();
            } else if (auto* windows = _windows ? _windows() : nullptr) {
                windows->Back(BackTransition());
            }
        });
        _parts.Back->SetInteractable(true);
    }
    if (_parts.PopoverCatcher) {
        _parts.PopoverCatcher->UnsubscribeAll();
        _parts.PopoverCatcher->Subscribe([this] {
            if (Engine::Time::frameCount() - _popoverShownFrame >= PopoverGuardFrames) {
                HidePopover();
            }
        });
    }
    if (auto* counter = CoinsCounter()) {
        counter->OnSubscribe();
    }
    for (const auto& card : _cards) {
        if (card)
            card->SetInteractable(true);
    }
    SubscribeTabs();
    if (auto* scroll = _parts.Scroll.Get()) {
        scroll->SetVertical(true);
        _subscriptions.push_back(scroll->onValueChanged().Subscribe([this](Engine::Vector2 position) {
            // Scrolling only overwrites this pending pair; the store's runtime data is written
            // when the tab changes or the page unsubscribes. The category is stored beside the
            // position so the value is later filed under the category it was recorded for.
            _pendingScroll.emplace(_services.Store->RuntimeData().SelectedCategory, position.y);
        }));
    }
}

void StoreWindowContent::OnUnsubscribe() {
    // Saves the last scroll position, so that PrepareList can restore it when this category is
    // built again.
    if (_pendingScroll) {
        _services.Store->RuntimeData().SetNormalizedScrollValue(_pendingScroll->first,
                                                                _pendingScroll->second);
    }
    if (_parts.Back) {
        _parts.Back->UnsubscribeAll();
    }
    _subscriptions.clear();
    if (auto* scroll = _parts.Scroll.Get()) {
        scroll->SetVertical(false);
    }
    if (auto* counter = CoinsCounter()) {
        counter->OnUnsubscribe();
    }
    for (const auto& card : _cards) {
        if (card)
            card->SetInteractable(false);
    }
    if (auto* bar = _parts.TabBar.Get()) {
        bar->Unsubscribe();
    }
    _tabsSubscribed = false;
}

void StoreWindowContent::SubscribeTabs() {
    if (auto* bar = _parts.TabBar.Get()) {
        bar->Subscribe([this](const std::string& id) { OnTabEnabled(id); });
    }
    // Remembers that the page is listening, so PrepareTabs, which must unsubscribe the bar while
    // it rebuilds, knows whether to subscribe again.
    _tabsSubscribed = true;
}

// Finds the category selected in the runtime data. If its key is not in the current config, the
// first category stands in, so the result is null only when there is no config or it has no
// categories.
const StoreConfig::Category* StoreWindowContent::OpenCategory() const {
    if (!_config || _config->Categories.empty()) {
        return nullptr;
    }
    const auto key = _services.Store->RuntimeData().SelectedCategory;
    const auto it = std::ranges::find(_config->Categories, key, &Category::Key);
    return it == _config->Categories.end() ? &_config->Categories.front() : &*it;
}

void StoreWindowContent::PrepareTabs() {
    if (!_config || _config->Categories.empty()) {
        return;
    }
    if (auto* bar = _parts.TabBar.Get()) {
        // The remembered category is selected quietly; only the player's
        // choices reach OnTabEnabled.
        bar->Unsubscribe();
        std::vector<std::string> ids;
        for (const Category& category : _config->Categories) {
            // The Locale serves as the tab id, and OnTabEnabled finds the category by it. Ids are
            // pushed in config order, so a category index is also a tab index.
            ids.push_back(category.Locale);
        }
        bar->Init(ids);
        // Named by category, so scripts and trees find each tab.
        for (const auto& tab : bar->Tabs()) {
            if (tab.tab)
                tab.tab->gameObject()->SetName("Tab_" + tab.name);
        }
        const int selected = _services.Store->SelectedCategoryIdx();
        // An index out of range leaves the bar's own choice after Init.
        if (selected >= 0 && selected < static_cast<int>(ids.size())) {
            bar->SetCurrentTabIdx(selected);
        }
        // ShowLogic can run before OnSubscribe. In that case the bar stays silent here and
        // OnSubscribe attaches the handler later.
        if (_tabsSubscribed) {
            SubscribeTabs();
        }
    }
    if (const Category* category = OpenCategory()) {
        PrepareList(*category);
    }
}

// Builds a new style on each call: a decorator over the default style goes through the store's
// theming, then receives the item's overrides. If theming returns something other than that
// decorator type, it is returned without the overrides. Both the card previews and the purchase
// popup use this, so they show the same look.
std::shared_ptr<GameUi::IBoardStyle> StoreWindowContent::PreviewStyle(const Item& item) const {
    auto style = _services.Store->CreateThemedStyle(
        std::make_shared<GameUi::BoardStyleOverrideDecorator>(_services.DefaultStyle));
    if (auto* decorator = dynamic_cast<GameUi::BoardStyleOverrideDecorator*>(style.get())) {
        GameUi::BoardStyleOverrideFactory::Create(item)->Decorate(*decorator);
    }
    return style;
}

void StoreWindowContent::PrepareList(const Category& category) {
    _cardsByItem.clear();
    const auto& data = _services.Store->GetUserData();
    const std::string* selectedId =
        data ? data->Selection.Find(static_cast<std::int32_t>(category.Key)) : nullptr;
    if (category.Items.empty()) {
        return;
    }
    // Cards are reused between categories, so the card that was selected a moment ago may be about
    // to show another item. The loop below sets both handles again if it meets the selected item.
    _selectedCard = {};
    _appliedCard = {};
    // The pool grows to the largest category seen and does not shrink. Going from five items to
    // three keeps five cards, with the last two deactivated. Card i always shows item i, which
    // matters because a card's place in the column is fixed when it is made.
    while (_cards.size() < category.Items.size() && _parts.MakeCard && _parts.List) {
        _cards.emplace_back(_parts.MakeCard(_parts.List.Get()));
    }
    const std::int32_t coins = _services.Coins->GetActualCount();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        StorePreviewItemView* card = _cards[i].Get();
        if (!card)
            continue;
        if (i >= category.Items.size()) {
            card->gameObject()->SetActive(false);
            continue;
        }
        const Item& item = category.Items[i];
        card->gameObject()->SetActive(true);
        // The click keeps the key and id, not references, since the config may have been replaced
        // by the time it runs. The key test also covers a tab change: SelectedCategory switches at
        // once while the old cards are still fading out, so a click on one of them finds a
        // different open category and does nothing but play the sound.
        card->SetClick(
            [this, key = category.Key, id = item.ID, handle = Engine::Handle<StorePreviewItemView>(card)] {
                const Category* open = OpenCategory();
                const Item* clicked = open && open->Key == key ? FindItem(*open, id) : nullptr;
                if (clicked && handle) {
                    OnItemClick(*open, *clicked, *handle.Get());
                }
                PlayClick();
            });
        const bool selected = selectedId && *selectedId == item.ID;
        const bool owned = data && data->BoughtItems.ContainsKey(item.ID);
        // Selection is tested before ownership, so the item chosen for this category shows as
        // applied even if it is not among the bought ones. Otherwise an unowned item is offered
        // for purchase, and an owned one carries no flag.
        const std::uint32_t state = selected
                                        ? (StorePreviewItemView::Selected | StorePreviewItemView::Applied)
                                    : !owned ? StorePreviewItemView::AvailableForPurchase
                                             : StorePreviewItemView::None;
        card->SetState(state, item.Price, coins >= item.Price);
        if (card->Title) {
            card->Title->SetKeyProperty(item.Locale);
        }
        if (card->Preview) {
            card->Preview->ApplyStyle(*PreviewStyle(item));
        }
        if (selected) {
            _selectedCard = card;
            _appliedCard = card;
        }
        _cardsByItem[item.ID] = card;
    }
    if (auto* list = _parts.List.Get()) {
        // The width is kept and the height follows the item count: five items give 5 * 104 = 520.
        list->SetSizeDelta({list->sizeDelta().x, static_cast<float>(category.Items.size()) * CardStep});
    }
    if (auto* scroll = _parts.Scroll.Get()) {
        // The stored position is normalized, so it is restored after the list has its new height.
        scroll->SetNormalizedPosition(
            {0, _services.Store->RuntimeData().GetNormalizedScrollValue(category.Key)});
    }
}

// First moves the selection to the clicked card, then decides what the click means: nothing more
// if the card is already applied, apply if owned, popover if too expensive, popup otherwise.
// Selection moves in all these cases, so a card can be selected while another stays applied.
void StoreWindowContent::OnItemClick(const Category& category, const Item& item, StorePreviewItemView& card) {
    if (_selectedCard.Get() != &card) {
        if (auto* previous = _selectedCard.Get()) {
            // Removes just the Selected bit, so a card that is also applied keeps its badge.
            previous->SetState(previous->GetState() & ~StorePreviewItemView::Selected, 0, false);
        }
        card.SetState(card.GetState() | StorePreviewItemView::Selected, 0, false);
        _selectedCard = &card;
    }
    if (_appliedCard.Get() == &card) {
        return;
    }
    const auto& data = _services.Store->GetUserData();
    if (data && data->BoughtItems.ContainsKey(item.ID)) {
        if (auto* previous = _appliedCard.Get()) {
            previous->SetState(previous->GetState() & ~StorePreviewItemView::Applied, 0, false);
        }
        // Sets the whole state instead of adding a bit, which also drops AvailableForPurchase from
        // a card that has just been bought.
        card.SetState(StorePreviewItemView::Selected | StorePreviewItemView::Applied, 0, false);
        _appliedCard = &card;
        _services.Store->UpdateSelection(category.Key, item.ID);
        return;
    }
    // Having exactly the price is enough: with 300 coins, an item at 300 opens the popup and one
    // at 301 shows the popover.
    if (_services.Coins->GetActualCount() < item.Price) {
        ShowPopover();
        return;
    }
    OpenPurchase(category, item);
}

void StoreWindowContent::OpenPurchase(const Category& category, const Item& item) {
    auto* windows = _windows ? _windows() : nullptr;
    if (!windows) {
        return;
    }
    StorePurchasePopupData data;
    data.Style = PreviewStyle(item);
    data.Price = item.Price;
    data.Title = _services.Store->GetPopupTitleLocale(category, item);
    data.CoinsCounter = CoinsCounter();
    // The popup may outlive this page, so its callbacks hold a handle and do nothing once the page
    // is gone. They also copy the key and id, because the references passed in belong to the
    // config.
    const Engine::Handle<StoreWindowContent> self(this);
    data.Purchase = [self, key = category.Key, id = item.ID] {
        if (auto* content = self.Get()) {
            // Both reports go out before Purchase, so they describe the balance and ownership as
            // they were when the player confirmed.
            content->SendAction("purchase", id);
            content->SendScreen(id);
            content->Purchase(key, id);
        }
    };
    data.Cancel = [self, id = item.ID] {
        if (auto* content = self.Get()) {
            content->SendAction("cancel", id);
            content->SendScreen(id);
        }
    };
    SendScreen(item.ID);
    windows->Open<StorePurchasePopupController>(data, true);
}

// Checks everything again, as time has passed since the popup opened: the category must still be
// the open one, the item must exist, it must not be owned and the coins must suffice. The
// ownership test also makes a repeated call harmless, since the second one returns before any
// coins are taken.
void StoreWindowContent::Purchase(StoreConfig::CategoryKey key, const std::string& itemId) {
    const Category* category = OpenCategory();
    const Item* item = category && category->Key == key ? FindItem(*category, itemId) : nullptr;
    if (!item) {
        return;
    }
    const auto& data = _services.Store->GetUserData();
    if (data && data->BoughtItems.ContainsKey(itemId)) {
        return;
    }
    const std::int32_t c0 = _services.Coins->GetActualCount();
    if (c0 < item->Price) {
        return;
    }
    // Owned before paid: a stop between the two never loses coins.
    _services.Store->ItemPurchased(itemId);
    _services.Coins->SubtractCoins(item->Price, "coins_shop_item");
    // The balance is read again instead of computed, so the counter ends on what the facade
    // reports. With 500 coins and a price of 200, it counts from 500 to 300 in half a second.
    const std::int32_t c1 = _services.Coins->GetActualCount();
    if (_animatedCoins) {
        _animatedCoins->Animate(c0, c1, CoinsCountTime);
    }
    // The smaller balance can put other unowned cards out of reach, so their prices are marked
    // again.
    RefreshPrices();
    const auto found = _cardsByItem.find(itemId);
    if (found != _cardsByItem.end() && found->second) {
        // The item is owned now, so this click takes the apply branch: the card loses its purchase
        // state and the selection is saved. If the card was already the selected one, only the
        // applied mark moves.
        OnItemClick(*category, *item, *found->second.Get());
    }
}

void StoreWindowContent::RefreshPrices() {
    for (const auto& card : _cards) {
        if (card && (card->GetState() & StorePreviewItemView::AvailableForPurchase)) {
            card->SetAffordable(_services.Coins->HasEnoughCoinsFor(card->Price()));
        }
    }
}

// Follows the pool order, which is the item order. Inactive cards are spares from a longer
// category.
std::vector<StorePreviewItemView*> StoreWindowContent::Cards() const {
    std::vector<StorePreviewItemView*> cards;
    for (const auto& card : _cards) {
        if (card && card->gameObject()->activeSelf())
            cards.push_back(card.Get());
    }
    return cards;
}

bool StoreWindowContent::IsPopoverShown() const {
    return _parts.Popover && _parts.Popover->activeSelf();
}

void StoreWindowContent::ShowPopover() {
    if (!_parts.Popover) {
        return;
    }
    _popoverShownFrame = Engine::Time::frameCount();
    _parts.Popover->SetActive(true);
    if (auto* group = _parts.Popover->GetComponent<Engine::CanvasGroup>()) {
        // Stops a fade-out that may still be running; its completion would otherwise deactivate
        // the popover just after it was shown again.
        Engine::Tweens::KillTarget(group);
        group->SetAlpha(0);
        Engine::Tweens::Alpha(group, 1, FadeTime);
    }
}

void StoreWindowContent::HidePopover() {
    // The popover stays active until its fade-out ends, so a second call during the fade passes
    // this test and restarts the fade from the current alpha.
    if (!IsPopoverShown()) {
        return;
    }
    Engine::GameObject* popover = _parts.Popover.Get();
    auto* group = popover->GetComponent<Engine::CanvasGroup>();
    if (!group) {
        popover->SetActive(false);
        return;
    }
    Engine::Tweens::KillTarget(group);
    Engine::Tweens::Alpha(group, 0, FadeTime)
        .OnComplete([handle = Engine::Handle<Engine::GameObject>(popover)] {
            // The popover can be destroyed before the fade ends, hence the handle test.
            if (handle)
                handle->SetActive(false);
        });
}

void StoreWindowContent::OnTabEnabled(const std::string& tabId) {
    if (!_config) {
        return;
    }
    const auto it = std::ranges::find(_config->Categories, tabId, &Category::Locale);
    if (it == _config->Categories.end()) {
        return;
    }
    // Has to happen before SelectedCategory changes and the list is rebuilt. Resetting the pair
    // keeps the old tab's position from being written again later.
    if (_pendingScroll) {
        _services.Store->RuntimeData().SetNormalizedScrollValue(_pendingScroll->first,
                                                                _pendingScroll->second);
        _pendingScroll.reset();
    }
    _services.Store->RuntimeData().SelectedCategory = it->Key;
    Engine::CanvasGroup* fade = _parts.ListFade.Get();
    // Runs in the middle of the fade, so it trusts nothing from this call but the key: the page
    // may be gone or the config replaced, and then the list is left alone.
    const auto prepare = [self = Engine::Handle<StoreWindowContent>(this), key = it->Key] {
        StoreWindowContent* content = self.Get();
        if (!content || !content->_config)
            return;
        const auto found = std::ranges::find(content->_config->Categories, key, &Category::Key);
        if (found == content->_config->Categories.end())
            return;
        content->PrepareList(*found);
        content->SendScreen("");
    };
    if (!fade) {
        prepare();
        return;
    }
    Engine::Tweens::KillTarget(fade);
    // Choosing another tab during a fade starts over from full alpha instead of from a half-faded
    // list.
    fade->SetAlpha(1);
    // The cards are swapped while the list is invisible: 0.15 s out, rebuild, 0.15 s in, about 0.3
    // s in total.
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Alpha(fade, 0, FadeTime))
        .AppendCallback(prepare)
        .Append(Engine::Tweens::Alpha(fade, 1, FadeTime))
        .SetLink(fade->gameObject());
}

void StoreWindowContent::SendScreen(const std::string& item) {
    const Category* category = OpenCategory();
    if (!_services.Screens || !category) {
        return;
    }
    const auto& data = _services.Store->GetUserData();
    // Missing user data is passed on as null, so a screen is still reported before that data is
    // there.
    StoreAnalytics::SendGScreenStore(*_services.Screens, *category, *_services.Coins, data ? &*data : nullptr,
                                     _configName, item);
}

void StoreWindowContent::SendAction(std::string_view action, const std::string& item) {
    const Category* category = OpenCategory();
    if (!_services.Analytics || !category) {
        return;
    }
    // Reported under the popup's placement, with the category's Locale and the item's id; does
    // nothing without an analytics sender or an open category.
    _services.Analytics->SendGScreenAction(PopupPlacement, action, std::nullopt, category->Locale, item, "",
                                           "");
}

void StoreWindowContent::PlayClick() {
    if (_services.Sounds) {
        _services.Sounds->PlaySound(Sound::SoundId::UIMainButtonsPressed, 0);
    }
}

} // namespace Corvane::Tallyrun::Economy
