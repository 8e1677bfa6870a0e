#pragma once

#include "events/book_story/records/EventProgressModel.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Corvane::Tallyrun::Events::BookStory {

// The text and theme sets an event registers from its packages.
enum class BookSettingsKind : std::uint8_t { Themes = 0, Localization = 1 };

// What an event's package chain needs of its event; the event instance
// implements it and outlives its packages controller. Main thread.
class IBookPackagesOwner {
public:
    using PackageType = Core::Records::EventPackageType;
    virtual ~IBookPackagesOwner() = default;

    virtual const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    virtual BookStoryEventState SavedState() const = 0;
    virtual const Serialization::Array<Core::Records::MasterConfigEventPackage>& ConfigPackages() const = 0;
    // Avatars supported and configured for the event.
    virtual bool HasAvatars() const = 0;
    // A step of the chain succeeded: the event may show its banner and popups;
    // `reportState` also reports a Wait or Active state again.
    virtual void OnPackagesStepLoaded(bool reportState) = 0;
    // The Levels package is there: read the balance; false when it is not valid.
    virtual bool TrySetBalance() = 0;

    virtual bool HasSettings(BookSettingsKind kind, PackageType source) const = 0;
    virtual void AddSettings(BookSettingsKind kind, PackageType source, const nlohmann::json& settings) = 0;
    virtual void RemoveSettings(BookSettingsKind kind, PackageType source) = 0;
};

} // namespace Corvane::Tallyrun::Events::BookStory
