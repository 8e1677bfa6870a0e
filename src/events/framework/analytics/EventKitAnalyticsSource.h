#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"

namespace Corvane::Tallyrun::Events::Core::Analytics {

// How far an event's four packages have come, for the wait text.
struct EventKitPackagesState {
    bool BannerDownloaded = false;
    bool ResourcesDownloaded = false;
    bool LevelsDownloaded = false;
    bool LocalizationDownloaded = false;
    // Each validator has run and found its package valid.
    bool BannerValid = false;
    bool ResourcesValid = false;
    bool LevelsValid = false;
    bool LocalizationValid = false;
    // Every validator and cross-validator passed.
    bool AllValid = false;
};

// What a module's analytics read of one running event, over the module's own
// records. The event implements it; every reference stays valid for the
// duration of one analytics call.
template <class MetaDataRecord, class EventDataRecord> class EventKitAnalyticsSource {
public:
    virtual ~EventKitAnalyticsSource() = default;

    virtual const AnalyticsEventMeta& AnalyticsMeta() const = 0;
    virtual const MetaDataRecord& MetaData() const = 0;
    // Null before the event's data exists.
    virtual const EventDataRecord* EventData() const = 0;
    virtual EventKitPackagesState Packages() const = 0;
};

} // namespace Corvane::Tallyrun::Events::Core::Analytics
