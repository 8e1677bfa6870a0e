#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/EventKitAnalyticsSource.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

struct PostcardEventBundleData;

// How far an event's four packages have come, and which of them the module
// registered.
// The first nine are the shared state of the framework's reports
// (EventKitPackagesState, see Shared()); the struct stays flat so that
// it is filled as one list.
struct PostcardPackagesState {
    bool BannerDownloaded = false;
    bool ResourcesDownloaded = false;
    bool LevelsDownloaded = false;
    bool LocalizationDownloaded = false;
    bool BannerValid = false;
    bool ResourcesValid = false;
    bool LevelsValid = false;
    bool LocalizationValid = false;
    bool AllValid = false;
    bool BannerRegistered = false;
    bool ResourcesRegistered = false;
    bool LocalizationRegistered = false;
    bool LevelsRegistered = false;

    Core::Analytics::EventKitPackagesState Shared() const {
        return {BannerDownloaded, ResourcesDownloaded, LevelsDownloaded, LocalizationDownloaded,
                BannerValid,      ResourcesValid,      LevelsValid,      LocalizationValid,
                AllValid};
    }
};

// The progress figures the reports read.
struct PostcardProgressFigures {
    std::uint32_t CurrentStageIndex = 0; // from 0
    std::uint32_t CompletedLevelGlobalCounter = 0;
    std::uint32_t LevelsTotal = 0; // of the balance in force
    bool IsComplete = false;
};

// One postcard event as the validators, registrar, preparer, analytics and
// external animations see it; the event instance implements it. References
// it returns hold for one call. Main thread.
class IPostcardEventParts {
public:
    virtual ~IPostcardEventParts() = default;

    virtual std::uint32_t EventId() const = 0;
    virtual const PostcardEventMetaData& Meta() const = 0;
    virtual const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    virtual std::uint8_t Segment() const = 0;
    // The saved count of postcards the event was started with.
    virtual std::uint32_t StagesCount() const = 0;
    virtual PostcardGeneralState GeneralState() const = 0;
    virtual PostcardProgressFigures Progress() const = 0;
    virtual PostcardPackagesState Packages() const = 0;
    // The event may show its banner now, and the view it shows.
    virtual bool IsCanShowBanner() const = 0;
    virtual std::string BannerViewPath() const = 0;

    // What the registrar hands over once a package is valid.
    virtual void SetBanner(const std::string& bannerViewPath) = 0;
    virtual void SetBundle(const PostcardEventBundleData& bundle) = 0;
    virtual void SetBalance(const PostcardEventBalanceData& balance, bool isSegmentChanged,
                            std::uint8_t newSegment) = 0;
    virtual void TryLaunch() = 0;
    virtual void UnregisterAll() = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
