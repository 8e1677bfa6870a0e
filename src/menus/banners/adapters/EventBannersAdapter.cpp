/*
 * Links the events framework to the banner strip by making a slot whenever the framework asks for
 * one. Initialize gives the area a provider that creates, ranks and records the slot, and listens
 * for the area's shown event, which is passed on for slots of this adapter. A destroyed slot comes
 * back through OnHolderDestroyed, which drops it and reports it hidden. Subscribe, Unsubscribe,
 * Show and Hide are handed to the area, and do without it before Initialize.
 */
#include "menus/banners/adapters/EventBannersAdapter.h"

#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "events/framework/api/IClientEventsBannersController.h"
#include "menus/banners/adapters/EventBannerHolder.h"

#include <algorithm>

namespace Corvane::Tallyrun::UI::Banners::Events {

void EventBannersAdapter::Initialize(const BannersDataTimeBased& data,
                                     Tallyrun::Events::IClientEventsBannersController& area,
                                     Engine::RectTransform* container) {
    _bannerData = data;
    _area = &area;
    _container = container;
    _area->Initialize([this](std::int32_t type, std::int32_t id, std::uint32_t date) {
        return BannerHolderProvider(type, id, date);
    });
    _areaShown = _area->OnBannerShown().Subscribe(
        [this](std::int32_t, std::int32_t, std::uint32_t, Tallyrun::Events::IEventBannerHolder& shown) {
            // The area knows slots by their interface, so each holder is cast to that base before
            // the addresses are compared. A slot not in the list is ignored.
            const auto found = std::ranges::find_if(_createdBanners, [&](EventBannerHolder* holder) {
                return static_cast<Tallyrun::Events::IEventBannerHolder*>(holder) == &shown;
            });
            if (found != _createdBanners.end()) {
                _bannerShown(**found);
            }
        });
}

Tallyrun::Events::IEventBannerHolder* EventBannersAdapter::BannerHolderProvider(std::int32_t eventType,
                                                                                std::int32_t eventId,
                                                                                std::uint32_t startDate) {
    EventBannerHolder* holder = EventBannerHolder::Make(_container);
    const std::uint32_t order = _bannerData.GetOrderPriority(startDate);
    const std::uint32_t focus = _bannerData.GetFocusPriority(startDate);
    // The shift grows with every slot, whatever its date: if the data gives 100 for a date, the
    // first slot gets 100 and a second of that date gets 101. The hash mixes id and date bit by
    // bit, so id 12 with date 10 gives 6.
    holder->Init(order + _bannerIndexShift, focus + _bannerIndexShift, eventType,
                 static_cast<std::int32_t>(static_cast<std::uint32_t>(eventId) ^ startDate));
    _holderSubscriptions.push_back(
        holder->BannerDestroyed().Subscribe([this](EventBannerHolder& h) { OnHolderDestroyed(h); }));
    _createdBanners.push_back(holder);
    ++_bannerIndexShift;
    if (_container) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_container);
    }
    return holder;
}

void EventBannersAdapter::OnHolderDestroyed(EventBannerHolder& holder) {
    const auto found = std::ranges::find(_createdBanners, &holder);
    if (found == _createdBanners.end()) {
        return;
    }
    const auto at = found - _createdBanners.begin();
    _createdBanners.erase(found);
    // Both lists are filled together, so one index serves both; erasing from just one would pair
    // later slots with the wrong subscription.
    _holderSubscriptions.erase(_holderSubscriptions.begin() + at);
    // Removed first, so the carousel never meets a destroyed slot twice.
    _bannerHidden(holder);
}

// No shown event is raised here: it comes from the area, through the subscription made in
// Initialize.
void EventBannersAdapter::Show() {
    if (_area) {
        _area->OnShow(true);
    }
    for (EventBannerHolder* holder : _createdBanners) {
        holder->gameObject()->SetActive(true);
    }
}

void EventBannersAdapter::Hide() {
    if (_area) {
        _area->OnHide();
    }
    // A copy, because listeners to the hidden event may change the live list.
    for (EventBannerHolder* holder : std::vector(_createdBanners)) {
        holder->gameObject()->SetActive(false);
        _bannerHidden(*holder);
    }
}

// The content parent is the slot's own rectangle, so this turns off the whole slot, without a
// hidden event.
void EventBannersAdapter::InitHide() {
    for (EventBannerHolder* holder : _createdBanners) {
        holder->ContentParent()->gameObject()->SetActive(false);
    }
}

void EventBannersAdapter::Subscribe() {
    if (_area) {
        _area->OnSubscribe();
    }
}

void EventBannersAdapter::Unsubscribe() {
    if (_area) {
        _area->OnUnsubscribe();
    }
}

BannerScrolling::IBannerContainer* EventBannersAdapter::GetTargetBanner() {
    return _createdBanners.empty() ? nullptr : _createdBanners.back();
}

void EventBannersAdapter::OnDestroy() {
    // The area outlives the menu scene: left shown, it would ignore the next
    // menu's show and keep asking this adapter's slots for new banners.
    if (_area) {
        _area->OnHide();
    }
    _areaShown.Reset();
    _holderSubscriptions.clear();
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::UI::Banners::Events
