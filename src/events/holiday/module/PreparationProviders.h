#pragma once

#include "base/Subscription.h"
#include "events/framework/contract/EventTypeProviders.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

class IHolidayScreens;
class SubControllerLevels;
class SubControllerProcessor;

// The module's providers as the framework holds them from construction:
// the framework subscribes to them before the module is initialized, while
// the processor and the levels door exist only after it. Until Attach they
// answer as a type without events; after it they forward, and the
// processor's and the door's events are raised again on their own. The
// banner and screen answers are the module's screens' (SetScreens); quiet
// without them (no banner, no title, no popup, no screen). Main thread.
class PreparationProviders final : public Core::IEventTypeProviderBanner,
                                   public Core::IEventTypeProviderUi,
                                   public Core::IEventTypeProviderLevels,
                                   public Core::IEventTypeProviderEventsStates {
public:
    using Core::IEventTypeProviderLevels::EventLevelCompleted;
    using Core::IEventTypeProviderLevels::EventLevelLose;
    using Core::IEventTypeProviderUi::OpenEventScreen;

    // Both outlive this object's use of them (Detach before they go).
    void Attach(SubControllerProcessor& processor, SubControllerLevels& levels);
    void Detach();
    // Null: no screens. The screens outlive their use here.
    void SetScreens(IHolidayScreens* screens) { _screens = screens; }

    // IEventTypeProviderBanner
    BannerShowEvent& BannerRequestShow() override { return _bannerShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerHide; }
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override;

    // IEventTypeProviderUi
    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement,
                         bool isBackToWinScreen) override;

    // IEventTypeProviderLevels
    LevelStartEvent& RequestLevelStart() override { return _levelStart; }
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters) override;
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) override;
    void EventLevelProgressChanged(const EventPlayRequest& request, float progress) override;
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                        const Core::BoostersUsed& boosters, const std::any& additionalData) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

    // IEventTypeProviderEventsStates
    Core::EventInfoEvent& EventLaunched() override { return _eventLaunched; }
    Core::EventInfoEvent& EventFinished() override { return _eventFinished; }
    Core::EventInfoEvent& EventLevelsValidated() override { return _eventLevelsValidated; }
    bool IsLevelsValidated(std::uint32_t eventId) override;
    std::vector<Core::EventPlayInfo> GetEventsInfos() override;
    std::uint32_t GetFinishedEventsCount(Core::EventFinishFilter filter) override;

private:
    SubControllerProcessor* _processor = nullptr;
    SubControllerLevels* _levels = nullptr;
    IHolidayScreens* _screens = nullptr;
    std::vector<Base::Subscription> _relays;
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
    LevelStartEvent _levelStart;
    Core::EventInfoEvent _eventLaunched;
    Core::EventInfoEvent _eventFinished;
    Core::EventInfoEvent _eventLevelsValidated;
};

} // namespace Corvane::Tallyrun::Events::Preparation
