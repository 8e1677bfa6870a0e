/*
 * Shared ground for the holiday event tests: a fixture with its own data folder, recorded
 * analytics, saved records over real local storage, a fake source of packages and one fake event
 * with id 17. The event keeps its state in the saved records, which write through the storage, so
 * a test can change the event and read the result back with a second reader. Small helpers turn
 * records into bytes, place them as package resources and gather the module's exception reports.
 */
#pragma once

#include "HolidayTestSupport.h"
#include "core/utils/ApplicationUtils.h"
#include "events/holiday/balance/BalanceController.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/records/HolidaySerializers.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakeHolidayEvent.h"
#include "fakes/events/FakePackagesDoor.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation::Testing {

using Events::Testing::FakeHolidayEvent;
using Events::Testing::FakePackagesDoor;
using Events::Testing::Key;
using EventPackage = Core::Records::MasterConfigEventPackage;

template <class T> std::vector<std::uint8_t> Bytes(const T& record) {
    // The result is dereferenced unchecked, so the record must be one that the serializer accepts.
    return *EventBalanceSerializer().TrySerialize(record);
}

// Three levels "a", "b", "c", each showing one item: three stages 0..0, 1..1, 2..2.
inline SegmentBalance ThreeLevels() {
    SegmentBalance segment;
    segment.levels = {Level("a", {}, {1}), Level("b", {}, {2}), Level("c", {}, {3})};
    return segment;
}

// Saved records in a data folder of the test's own, the event, the door
// and the handled-exception reports of the module.
class HolidayEventTest : public testing::Test {
protected:
    struct OwnDataFolder {
        OwnDataFolder() {
            // The temporary folder is a member and therefore exists before this body points the
            // application at it.
            Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Folder / "data").string());
        }
        Corvane::Tests::TempDirectory Folder;
    };

    std::vector<Fakes::RecordedEvent> Reports() const {
        std::vector<Fakes::RecordedEvent> reports;
        for (auto& sent : analytics->EventsNamed("game_handled_exception")) {
            // Other modules send the same event name, so the module parameter picks out the
            // holiday reports.
            if (sent.Param("module") == "holiday") {
                reports.push_back(sent);
            }
        }
        return reports;
    }
    // "reason object: message" of each report.
    std::vector<std::string> ReportTexts() const {
        std::vector<std::string> texts;
        for (const auto& report : Reports()) {
            // A missing parameter becomes an empty string and the separators stay in place.
            texts.push_back(report.Param("reason").value_or("") + " " + report.Param("object").value_or("") +
                            ": " + report.Param("message").value_or(""));
        }
        return texts;
    }
    void Put(const EventPackage& package, const std::string& name, std::vector<std::uint8_t> bytes) {
        // Putting the same name again for a package replaces the earlier bytes.
        door.Resources[FakePackagesDoor::TypeId(package)][name] = std::move(bytes);
    }

    // The order of these members matters: the data folder is set before the storage is made, the
    // saved records refer to storage and sessions, and the event refers to the saved records.
    // Destruction runs the other way round.
    OwnDataFolder _data;
    Fakes::ScopedRecordingAnalytics analytics;
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Base::Event<Platform::VaneSessionState> sessions;
    HolidaySavedData saved{storage, sessions};
    FakePackagesDoor door;
    FakeHolidayEvent event{saved, 17};
};

} // namespace Corvane::Tallyrun::Events::Preparation::Testing
