/*
 * Answers questions about a quest event from public fields and turns the callbacks it receives
 * into lines of text in one shared list. A test sets the fields to choose what the code under test
 * sees, then compares the list, which keeps the order of the calls. The two halves are not linked:
 * SetBalance, for example, notes its segment but leaves the one that Segment returns as it was.
 * The list grows until the test clears it.
 */
#pragma once

#include "events/croco_quest/event/ICrocoEventParts.h"

#include <map>
#include <string>
#include <vector>

// A croco quest event as plain fields, noting every callback.
namespace Corvane::Tallyrun::Events::CrocoQuest::Testing {

class FakeCrocoEvent final : public ICrocoEventParts {
public:
    explicit FakeCrocoEvent(std::uint32_t eventId = 7001)
        : Analytics("croco_" + std::to_string(eventId), eventId, "croco-quest", "1.8.0") {
        Meta.EventId = eventId;
        Meta.AnalyticsId = Analytics.AnalyticsId;
        // Starts as an empty record, not null, so a fixture can fill Current through the pointer
        // at once.
        Meta.PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
    }

    std::uint32_t EventId() const override { return Meta.EventId; }
    CrocoQuestEventMetaData& MetaData() override { return Meta; }
    const CrocoQuestEventMetaData& MetaData() const override { return Meta; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return Analytics; }
    std::uint8_t Segment() const override { return Meta.Segment; }
    const CrocoQuestEventTotalProgressData* Standing() const override { return &StandingData; }
    bool IsRetryRunning() const override { return RetryRunning; }
    bool IsActive() const override { return Active; }
    bool IsRaceComplete() const override { return RaceComplete; }
    bool UsesSequence() const override { return Sequence; }
    std::uint32_t AttemptNumber() const override { return Attempt; }
    // A type absent from the map gives a default state, and find adds no entry for it.
    CrocoQuestPackageState PackageState(Core::Records::EventPackageType type) const override {
        const auto found = Packages.find(type);
        return found == Packages.end() ? CrocoQuestPackageState{} : found->second;
    }

    void SetBanner(const std::string& bannerView) override { Calls.push_back("set banner " + bannerView); }
    void SetBundle(const CrocoQuestEventBundleData&) override { Calls.push_back("set bundle"); }
    void SetBalance(const std::shared_ptr<CrocoQuestEventBalanceData>&,
                    const std::shared_ptr<CrocoQuestEventSequenceData>& sequence, bool isSegmentChanged,
                    std::uint8_t newSegment) override {
        // The parts join in a fixed order: a sequence, a changed segment and segment 2 give "set
        // balance with sequence changed segment 2", while none of these and segment 0 give "set
        // balance segment 0". The number goes through to_string because a uint8_t added to a
        // string would go in as a character.
        Calls.push_back("set balance" + std::string(sequence ? " with sequence" : "") +
                        (isSegmentChanged ? " changed" : "") + " segment " + std::to_string(newSegment));
    }
    void TryLaunch() override { Calls.push_back("try launch"); }
    void UnregisterAll() override { Calls.push_back("unregister all"); }

    Core::Analytics::AnalyticsEventMeta Analytics;
    CrocoQuestEventMetaData Meta;
    CrocoQuestEventTotalProgressData StandingData;
    bool RetryRunning = false;
    bool Active = false;
    bool RaceComplete = false;
    bool Sequence = true;
    std::uint32_t Attempt = 1;
    std::map<Core::Records::EventPackageType, CrocoQuestPackageState> Packages;
    std::vector<std::string> Calls;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Testing
