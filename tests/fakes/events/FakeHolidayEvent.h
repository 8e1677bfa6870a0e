/*
 * Stands in for a holiday event towards the controllers under test. Questions about the event's
 * state go to the real saved record of its id, while the rest are answered by public fields that
 * the test sets or by fixed values. Requests to act are mostly just noted in Asked, so a test sees
 * what was wanted without its effect on the record.
 */
#pragma once

#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/module/IHolidayEventParts.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Testing {

using namespace Preparation;

// An event over real saved records that notes what the controllers ask of
// it: "strategies", "progress +N".
class FakeHolidayEvent final : public IHolidayEventParts {
public:
    // Meta is built from the parameter id and not from _id, because members are initialised in
    // declaration order and _id comes last. The saved data is held by reference and must outlive
    // this object. Id 7 gives the name "holiday_7".
    FakeHolidayEvent(HolidaySavedData& saved, std::uint32_t id)
        : Meta{"holiday_" + std::to_string(id), id, "holiday", "2.7.1"}, _saved(saved), _id(id) {}
    Core::Analytics::AnalyticsEventMeta Meta;
    Core::Records::MasterConfigEvent ConfigEvent;
    std::uint32_t Variant = 0;
    bool Avatars = false;
    std::vector<std::string> Asked;
    // Not owned, and null until the test sets it. Segment() returns it and EventProgress() passes
    // it on to the saved record, so both change together.
    const SegmentBalance* Balance = nullptr;

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return Meta; }
    std::uint32_t EventId() const override { return _id; }
    // The record is looked up on each call, so a change made through Data() shows in the next
    // read.
    PreparationEventState SavedState() const override { return _saved.Event(_id).State(); }
    std::uint32_t ContentSegment() const override { return _saved.Event(_id).ContentSegment(); }
    bool IsLevelsModeSet() const override { return _saved.Event(_id).GetIsLevelsModeSet(); }
    Preparation::LevelsMode LevelsMode() const override { return _saved.Event(_id).GetLevelsMode(); }
    bool IsWin() const override { return _saved.Event(_id).IsWin(); }
    std::int32_t EventProgress() const override { return _saved.Event(_id).GetEventProgress(Balance); }
    std::uint32_t Stage() const override { return 0; }
    bool IsSkipped() const override { return false; }
    const SegmentBalance* Segment() const override { return Balance; }
    bool IsPackageDownloaded(Core::Records::EventPackageType) const override { return true; }
    EventDataController& Data() override { return _saved.Event(_id); }
    EventPackagesDataController& PackagesData() override { return _saved.Packages(_id); }
    const Core::Records::MasterConfigEvent& Config() const override { return ConfigEvent; }
    bool HasAvatars() const override { return Avatars; }
    std::uint32_t ActiveVariant() const override { return Variant; }
    void ChooseStrategies(const EventBalance&, const SegmentBalance&) override {
        Asked.push_back("strategies");
    }
    // The progress itself does not move; EventProgress() still reads the saved record. Three steps
    // are noted as "progress +3".
    void AddProgress(std::int32_t steps) override { Asked.push_back("progress +" + std::to_string(steps)); }
    bool HasSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source) const override {
        return Settings.contains({kind, source});
    }
    void AddSettings(HolidaySettingsKind kind, Core::Records::EventPackageType source,
                     const nlohmann::json&) override {
        // The set keeps one entry per kind and source, but each call is noted, so adding the same
        // settings twice leaves two lines in Asked. The JSON is not kept.
        Settings.insert({kind, source});
        Asked.push_back("settings " + std::to_string(static_cast<int>(kind)) + " from " +
                        std::to_string(static_cast<int>(source)));
    }
    void RemoveSettings(Core::Records::EventPackageType source) override {
        // Drops the settings of each kind that came from this source. Unlike adding, removal
        // leaves no note in Asked.
        std::erase_if(Settings, [&](const auto& entry) { return entry.second == source; });
    }
    std::set<std::pair<HolidaySettingsKind, Core::Records::EventPackageType>> Settings;

private:
    HolidaySavedData& _saved;
    std::uint32_t _id;
};

} // namespace Corvane::Tallyrun::Events::Testing
