#pragma once

#include "events/croco_quest/event/ICrocoEventParts.h"
#include "events/croco_quest/packages/ICrocoQuestRegistrations.h"

#include <map>
#include <string>
#include <vector>

// A croco quest event as plain fields, noting every callback, and
// registrations that note every call ("add texts banner 7001").
namespace Corvane::Tallyrun::Events::CrocoQuest::Testing {

class FakeCrocoEvent final : public ICrocoEventParts {
public:
    explicit FakeCrocoEvent(std::uint32_t eventId = 7001)
        : Analytics("croco_" + std::to_string(eventId), eventId, "croco-quest", "1.8.0") {
        Meta.EventId = eventId;
        Meta.AnalyticsId = Analytics.AnalyticsId;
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
    CrocoQuestPackageState PackageState(Core::Records::EventPackageType type) const override {
        const auto found = Packages.find(type);
        return found == Packages.end() ? CrocoQuestPackageState{} : found->second;
    }

    void SetBanner(const std::string& bannerView) override { Calls.push_back("set banner " + bannerView); }
    void SetBundle(const CrocoQuestEventBundleData&) override { Calls.push_back("set bundle"); }
    void SetBalance(const std::shared_ptr<CrocoQuestEventBalanceData>&,
                    const std::shared_ptr<CrocoQuestEventSequenceData>& sequence, bool isSegmentChanged,
                    std::uint8_t newSegment) override {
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

class RecordingRegistrations final : public ICrocoQuestRegistrations {
public:
    void AddEventLocalizationBanner(std::uint32_t id, std::span<const std::uint8_t>) override {
        Note("add texts banner", id);
    }
    void AddEventLocalizationFull(std::uint32_t id, std::span<const std::uint8_t>) override {
        Note("add texts full", id);
    }
    void RemoveEventLocalization(std::uint32_t id) override { Note("remove texts", id); }
    void AddThemesProvider(std::uint32_t id, std::optional<std::uint32_t> part,
                           std::span<const std::uint8_t>) override {
        Note(part ? "add themes part " + std::to_string(*part) : std::string("add themes"), id);
    }
    void RemoveThemesProviders(std::uint32_t id) override { Note("remove themes", id); }
    void AddSceneSettings(std::uint32_t id, std::span<const std::uint8_t>) override { Note("add scene", id); }
    void RemoveSceneSettings(std::uint32_t id) override { Note("remove scene", id); }
    void AddSounds(std::uint32_t id, std::span<const std::uint8_t>) override { Note("add sounds", id); }
    void RemoveSounds(std::uint32_t id) override { Note("remove sounds", id); }

    std::vector<std::string> Calls;

private:
    void Note(const std::string& what, std::uint32_t id) { Calls.push_back(what + " " + std::to_string(id)); }
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Testing
