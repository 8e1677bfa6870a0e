#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/holiday/analytics/IHolidayAnalyticsEvent.h"
#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/SegmentBalance.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Corvane::Tallyrun::Events::Preparation {

// The text, theme and sound sets an event takes from a package.
enum class HolidaySettingsKind { Localization, Themes, Sound };

class EventDataController;
class EventPackagesDataController;

// What the event's packages and balance controllers need of their event;
// the event instance implements it and outlives both. Main thread.
class IHolidayEventParts : public IHolidayAnalyticsEvent {
public:
    virtual EventDataController& Data() = 0;
    virtual EventPackagesDataController& PackagesData() = 0;
    // The event's config as last received; its packages are the ones wanted.
    virtual const Core::Records::MasterConfigEvent& Config() const = 0;
    virtual bool HasAvatars() const = 0;
    // The game's active variant for the holiday event type.
    virtual std::uint32_t ActiveVariant() const = 0;
    // Called once the records are in force, before any progress is added.
    virtual void ChooseStrategies(const EventBalance& balance, const SegmentBalance& segment) = 0;
    virtual void AddProgress(std::int32_t steps) = 0;
    // The sets held per source package type (Banner or Resources).
    virtual bool HasSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source) const = 0;
    virtual void AddSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source,
                             const nlohmann::json& settings) = 0;
    virtual void RemoveSettings(Core::Records::EventPackageType source) = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
