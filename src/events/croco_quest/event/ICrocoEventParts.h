#pragma once

#include "events/croco_quest/packages/CrocoQuestEventAssets.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestEventMetaData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Where one of an event's packages stands.
struct CrocoQuestPackageState {
    bool Downloaded = false;
    bool Validated = false; // a check has ended
    bool Valid = false;     // the last check passed
};

// What the packages, their registrar and the analytics read of one croco
// quest event and call back on it. The event instance implements it and
// outlives every user. Main thread.
class ICrocoEventParts {
public:
    virtual ~ICrocoEventParts() = default;

    virtual std::uint32_t EventId() const = 0;
    // The saved identity, life state, segment and packages of the event.
    virtual CrocoQuestEventMetaData& MetaData() = 0;
    virtual const CrocoQuestEventMetaData& MetaData() const = 0;
    virtual const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    // The balance segment the event plays (its choice, before a fallback).
    virtual std::uint8_t Segment() const = 0;
    // The race standing after the last applied level; may be null.
    virtual const CrocoQuestEventTotalProgressData* Standing() const = 0;
    // The retry timer after a lost level runs.
    virtual bool IsRetryRunning() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsRaceComplete() const = 0;
    // The event plays a level sequence rather than any levels.
    virtual bool UsesSequence() const = 0;
    virtual std::uint32_t AttemptNumber() const = 0;
    virtual CrocoQuestPackageState PackageState(Core::Records::EventPackageType type) const = 0;

    // The registrar's callbacks: store the banner view and the bundle data,
    // apply the balance (sequence null without one), try the launch, forget
    // the banner and bundle.
    virtual void SetBanner(const std::string& bannerView) = 0;
    virtual void SetBundle(const CrocoQuestEventBundleData& bundle) = 0;
    virtual void SetBalance(const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
                            const std::shared_ptr<CrocoQuestEventSequenceData>& sequence,
                            bool isSegmentChanged, std::uint8_t newSegment) = 0;
    virtual void TryLaunch() = 0;
    virtual void UnregisterAll() = 0;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
