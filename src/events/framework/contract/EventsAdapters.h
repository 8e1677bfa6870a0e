#pragma once

#include "base/Event.h"
#include "base/Exceptions.h"
#include "events/framework/contract/EventContractTypes.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::VaneUI {
class IWindowsManager;
}

// The six doors the game opens to the events framework; the game's binding
// implements them. Main thread.
namespace Corvane::Tallyrun::Events::Core {

class IEventsAdapterUi {
public:
    virtual ~IEventsAdapterUi() = default;
    // Throws InvalidOperationException while the game has no scene with
    // windows open; the framework asks through WindowsManagerOf.
    virtual VaneUI::IWindowsManager& GetWindowsManager() = 0;
    virtual void OpenStartScreen() = 0;
    virtual void ReturnToWinScreen() = 0;
};

// The adapter's windows manager; null without an adapter or while the game
// has no scene with windows open.
inline VaneUI::IWindowsManager* WindowsManagerOf(IEventsAdapterUi* adapter) {
    if (!adapter) {
        return nullptr;
    }
    try {
        return &adapter->GetWindowsManager();
    } catch (const Base::InvalidOperationException&) {
        return nullptr;
    }
}

class IEventsAdapterLevels {
public:
    virtual ~IEventsAdapterLevels() = default;
    virtual std::uint32_t CompletedLevelsCount() const = 0;
    virtual Base::Event<std::uint32_t>& CompletedLevelsCountChanged() = 0;
    virtual Base::Event<>& ActiveVariantsChanged() = 0;
    virtual std::int32_t GetSegment() = 0;
    virtual std::int32_t GetSegmentationParameter(std::uint32_t eventTypeId) = 0;
    virtual std::uint32_t GetActiveVariant(std::uint32_t eventTypeId) = 0;
    virtual void RequestLevelStart(const EventPlayRequest& request) = 0;
};

class IEventsAdapterTutorial {
public:
    virtual ~IEventsAdapterTutorial() = default;
    virtual bool IsTutorialCompleted() const = 0;
    virtual Base::Event<>& TutorialCompleted() = 0;
};

class IEventsAdapterBannerType {
public:
    virtual ~IEventsAdapterBannerType() = default;
    virtual std::string GetBannerType() = 0;
};

class IEventsAdapterRewards {
public:
    virtual ~IEventsAdapterRewards() = default;
    virtual bool CanShowReward(EventsRewardType rewardType) = 0;
    virtual void ClaimRewards(const std::vector<EventsReward>& rewards) = 0;
};

class IEventsAdapterGradual {
public:
    virtual ~IEventsAdapterGradual() = default;
    // (condition id, count).
    virtual Base::Event<std::uint32_t, std::uint32_t>& ConditionCountChanged() = 0;
    virtual bool IsConditionAvailable(std::uint32_t conditionId) = 0;
    virtual std::uint32_t GetConditionCount(std::uint32_t conditionId) = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
