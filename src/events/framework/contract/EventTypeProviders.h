#pragma once

#include "base/Event.h"
#include "events/framework/contract/EventContractTypes.h"
#include "session/api/events/EventPlayRequest.h"
#include "session/api/events/EventWinScreenData.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The four doors every event type opens to the framework. They exist from
// the type's construction and never change: the framework reads them before
// the type is initialised and on every public call. Operations with a body
// are the ones a module may leave out; the forwarding bodies are part of the
// contract (a module overriding only the short form still hears the long).
namespace Corvane::VaneUI::Banners {
struct BannerCreationData;
}

namespace Corvane::Tallyrun::Events::Core {

// The banner views and records are the events UI's and the window kit's
// (presentation floor): the framework only hands them on.
class EventBannerBase;
struct BannerRequestMeta;
using BannerCreationData = ::Corvane::VaneUI::Banners::BannerCreationData;
// The colours of the continue-or-restart sheet, from the events UI.
struct EventActionSheetData;

// A booster's name to its use count as decimal text.
using BoostersUsed = std::map<std::string, std::string>;
using LevelPackBytes = std::vector<std::uint8_t>;

class IEventTypeProviderBanner {
public:
    // (event type, event id, start date in unix seconds, view; may be null).
    using BannerShowEvent = Base::Event<std::uint32_t, std::uint32_t, std::uint32_t, EventBannerBase*>;
    // (event type, event id).
    using BannerHideEvent = Base::Event<std::uint32_t, std::uint32_t>;

    virtual ~IEventTypeProviderBanner() = default;
    virtual BannerShowEvent& BannerRequestShow() = 0;
    virtual BannerHideEvent& BannerRequestHide() = 0;
    virtual std::vector<std::shared_ptr<const BannerRequestMeta>> GetVisibleBanners() = 0;
};

class IEventTypeProviderUiBanner {
public:
    using NewBannerShowEvent = Base::Event<std::shared_ptr<const BannerCreationData>>;

    virtual ~IEventTypeProviderUiBanner() = default;
    virtual NewBannerShowEvent& NewBannerRequestShow() = 0;
    virtual std::vector<std::shared_ptr<const BannerCreationData>> GetVisibleBanners() = 0;
};

class IEventTypeProviderUi {
public:
    virtual ~IEventTypeProviderUi() = default;
    virtual std::optional<std::string> GetEventTitle(std::uint32_t eventId) = 0;
    virtual std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) = 0;
    virtual std::shared_ptr<const EventActionSheetData> GetActionSheetData(std::uint32_t eventId) = 0;
    // True when the type took the chance and showed a popup on the main
    // screen; the popup calls `onPopupClosed` (may be empty) when it closes.
    virtual bool TryShowPopup(std::function<void()> onPopupClosed) = 0;
    virtual bool TryShowPopupOnWinScreen(std::function<void()> /*onPopupClosed*/) { return false; }
    virtual bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) = 0;
    // Drops the flag unless the module overrides it.
    virtual bool OpenEventScreen(std::uint32_t eventId, const std::string& placement,
                                 bool /*isBackToWinScreen*/) {
        return OpenEventScreen(eventId, placement);
    }
};

class IEventTypeProviderLevels {
public:
    using LevelStartEvent = Base::Event<EventPlayRequest>;

    virtual ~IEventTypeProviderLevels() = default;
    // Raised by the module when the player presses play on an event level.
    virtual LevelStartEvent& RequestLevelStart() = 0;
    // A file of the event's level package by its name hash; none when absent.
    virtual std::optional<LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                                std::uint32_t fileHash) = 0;
    virtual void EventLevelStarted(const EventPlayRequest& request) = 0;
    virtual void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                     const BoostersUsed& boosters) = 0;
    virtual void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) = 0;
    virtual void EventLevelProgressChanged(const EventPlayRequest& request, float progress) = 0;
    virtual void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                     const BoostersUsed& boosters, const std::any& /*additionalData*/) {
        EventLevelCompleted(request, timeSec, boosters);
    }
    // The boosters are dropped on the way to the shorter form.
    virtual void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                const BoostersUsed& /*boosters*/, const std::any& additionalData) {
        EventLevelLose(request, timeSec, additionalData);
    }
    virtual void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                const std::any& /*additionalData*/) {
        EventLevelLose(request, timeSec);
    }
    virtual void ClearEventsLevelsProgress(bool /*onlyLevelsInProgress*/) {}
};

class IEventTypeProviderEventsStates {
public:
    virtual ~IEventTypeProviderEventsStates() = default;
    virtual EventInfoEvent& EventLaunched() = 0;
    virtual EventInfoEvent& EventFinished() = 0;
    virtual EventInfoEvent& EventLevelsValidated() = 0;
    virtual bool IsLevelsValidated(std::uint32_t eventId) = 0;
    virtual std::vector<EventPlayInfo> GetEventsInfos() = 0;
    virtual std::uint32_t GetFinishedEventsCount(EventFinishFilter /*filter*/) { return 0; }
};

} // namespace Corvane::Tallyrun::Events::Core
