/*
 * Keeps a map of banners, keyed by event type and event id, in step with the framework's requests
 * while the area is shown. OnShow starts listening and passes the current list to ShowVisible;
 * from there and from show requests, CreateAndShow reuses the event's banner or has Create make
 * one in a holder slot, and HideBanner takes it out again. Initialize must come before OnShow, and
 * OnUnsubscribe before OnHide, since it does nothing once _isShown is false. Banners stay in the
 * map across OnHide until the next show sorts them out.
 */
#include "events/framework/ui/banners/ClientEventsBannersController.h"

#include "base/Format.h"
#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/banners/EventBannerBase.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

ClientEventsBannersController::~ClientEventsBannersController() {
    _isNeedUnloadResources = false;
    _isShown = false;
    StopListening();
}

void ClientEventsBannersController::Initialize(HolderProvider provider) {
    _bannerHolderProvider = std::move(provider);
    _eventsController = _events;
}

// Null also when the entry is there but its object is gone, as the handle then gives null;
// CreateAndShow then makes the banner anew and overwrites the entry.
EventBannerBase* ClientEventsBannersController::Banner(std::uint32_t eventType, std::uint32_t eventId) const {
    const auto found = _banners.find({eventType, eventId});
    return found == _banners.end() ? nullptr : found->second.Get();
}

void ClientEventsBannersController::OnShow(bool unloadAssets) {
    // A refused show leaves _isShown false, so a later call can still succeed; a second show
    // without OnHide in between changes nothing.
    if (_isShown || !_eventsController || !_eventsController->IsEnabled() ||
        !_eventsController->IsInitialized()) {
        return;
    }
    _isShown = true;
    SubControllerBannersAdapter& adapter = _eventsController->BannersAdapter();
    _showRequests = adapter.BannerRequestShow().Subscribe(
        [this](std::uint32_t type, std::uint32_t id, std::uint32_t startDate, EventBannerBase* view) {
            CreateAndShow(type, id, startDate, {.Prototype = view});
        });
    _hideRequests = adapter.BannerRequestHide().Subscribe(
        [this](std::uint32_t type, std::uint32_t id) { HideBanner(type, id); });

    // No list counts as an empty one, which drops every banner still in the map.
    ShowVisible(adapter.GetVisibleBanners().value_or(SubControllerBannersAdapter::BannerList{}));
    if (unloadAssets) {
        DoUnloadResources();
    } else {
        _isNeedUnloadResources = true;
    }
}

void ClientEventsBannersController::ShowVisible(SubControllerBannersAdapter::BannerList visible) {
    for (auto it = _banners.begin(); it != _banners.end();) {
        const bool listed = std::ranges::any_of(visible, [&](const auto& meta) {
            return meta->EventType == it->first.first && meta->EventId == it->first.second;
        });
        if (listed) {
            ++it;
            continue;
        }
        EventBannerBase* banner = it->second.Get();
        // Erasing gives the next iterator and takes the banner out of the map before its slot is
        // destroyed.
        it = _banners.erase(it);
        if (banner && banner->Holder()) {
            banner->Holder()->DoDestroy();
        }
    }
    // Stable, so banners with equal start dates keep the list's order: starts 300, 100, 100 show
    // the two 100s as listed, then 300.
    std::ranges::stable_sort(visible, {}, [](const auto& meta) { return meta->StartDate; });
    for (const auto& meta : visible) {
        CreateAndShow(meta->EventType, meta->EventId, meta->StartDate,
                      {.Prototype = meta->Prototype, .Name = &meta->View});
    }
}

void ClientEventsBannersController::OnHide() {
    StopListening();
    _isShown = false;
}

void ClientEventsBannersController::OnSubscribe() {
    // Only a shown area subscribes, and only once until OnUnsubscribe; banners made later are
    // subscribed when their show ends.
    if (!_isShown || _isSubscribed) {
        return;
    }
    _isSubscribed = true;
    for (const auto& [key, banner] : _banners) {
        if (banner) {
            banner->Subscribe();
        }
    }
}

void ClientEventsBannersController::OnUnsubscribe() {
    if (!_isShown || !_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    for (const auto& [key, banner] : _banners) {
        if (banner) {
            banner->Unsubscribe();
        }
    }
}

void ClientEventsBannersController::StopListening() {
    _showRequests.Reset();
    _hideRequests.Reset();
}

// Makes, configures and records a banner, or returns null with nothing recorded. A prototype wins
// over a name. Once the holder exists, a failure must destroy both the made object and the holder,
// or an empty slot would stay in the area.
EventBannerBase* ClientEventsBannersController::Create(std::uint32_t eventType, std::uint32_t eventId,
                                                       std::uint32_t startDate, const BannerTemplate& view) {
    std::shared_ptr<const Engine::ViewTemplate> named;
    if (view.Name) {
        named = Engine::TemplateRegistry::Find(*view.Name);
    }
    if (!view.Prototype && !named) {
        // Checked before the game makes a slot, so a bad template leaves no empty slot behind.
        Log::Write(Log::LogType::Warning,
                   Base::Format("Event banner {0}:{1} dropped: its template \"{2}\" is not registered",
                                eventType, eventId, view.Name ? *view.Name : std::string()));
        return nullptr;
    }
    IEventBannerHolder* holder = _bannerHolderProvider
                                     ? _bannerHolderProvider(static_cast<std::int32_t>(eventType),
                                                             static_cast<std::int32_t>(eventId), startDate)
                                     : nullptr;
    if (!holder) {
        return nullptr;
    }
    Engine::GameObject* made =
        view.Prototype ? Engine::Object::Instantiate(view.Prototype->gameObject(), holder->ContentParent())
                       : Engine::Instantiate(*named, holder->ContentParent(), Engine::TemplateTarget{});
    EventBannerBase* banner = made ? made->GetComponent<EventBannerBase>() : nullptr;
    if (!banner) {
        Log::Write(Log::LogType::Warning,
                   Base::Format("Event banner {0}:{1} dropped: its template makes no event banner", eventType,
                                eventId));
        if (made) {
            Engine::Object::Destroy(made);
        }
        holder->DoDestroy();
        return nullptr;
    }
    banner->Configure(*holder, eventId);
    _banners[{eventType, eventId}] = banner;
    return banner;
}

void ClientEventsBannersController::CreateAndShow(std::uint32_t eventType, std::uint32_t eventId,
                                                  std::uint32_t startDate, const BannerTemplate& view) {
    EventBannerBase* banner = Banner(eventType, eventId);
    if (!banner) {
        banner = Create(eventType, eventId, startDate, view);
        if (!banner) {
            return;
        }
    }
    // The callback may outlive both the banner and this controller: _life is tested first because
    // _isSubscribed is read through `this`, and the handle tells whether the banner still exists.
    Engine::Handle<EventBannerBase> shown = banner;
    // A show may end after the area is gone.
    banner->Show([this, shown, life = std::weak_ptr<char>(_life)] {
        if (!life.expired() && shown && _isSubscribed) {
            shown->Subscribe();
        }
    });
    // Raised once Show has been called, without waiting for it to end, and again when a live
    // banner is shown anew.
    if (IEventBannerHolder* holder = banner->Holder()) {
        _onBannerShown(static_cast<std::int32_t>(eventType), static_cast<std::int32_t>(eventId), startDate,
                       *holder);
    }
}

void ClientEventsBannersController::HideBanner(std::uint32_t eventType, std::uint32_t eventId) {
    const auto found = _banners.find({eventType, eventId});
    if (found == _banners.end()) {
        return;
    }
    Engine::Handle<EventBannerBase> banner = found->second;
    // Leaves the map before the hide ends, so a show request for the same event meanwhile makes a
    // new banner instead of reusing the departing one. The callback captures the handle, not
    // `this`, so it can finish after the controller is gone.
    _banners.erase(found);
    if (!banner) {
        return;
    }
    banner->Unsubscribe();
    banner->Hide([banner] {
        if (banner && banner->Holder()) {
            banner->Holder()->DoDestroy();
        }
    });
}

} // namespace Corvane::Tallyrun::Events::Core
