/*
 * Gives the module's tests their shared doubles and base fixture. The recording doubles turn
 * package removals and registrations into lines of text in Log, so a test can check a whole run of
 * calls, order included, against one list of strings. PackageOf and ConfigOf build the config
 * records that go into the code under test. ModuleFiles sets process-wide state, the persistent
 * directory and the UTC clock, in its constructor, so both are in place before a derived fixture's
 * constructor body or a test body runs.
 */
#pragma once

#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/IEventTypeController.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"
#include "fakes/RecordingAnalytics.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A data folder of its own, a recorded analytics, a fixed clock and the
// module's files, for the tests of the module in the framework.
namespace Corvane::Tallyrun::Events::WaterSort::Testing {

namespace fs = std::filesystem;

inline Core::Records::MasterConfigEventPackage PackageOf(std::uint32_t type, std::uint32_t id) {
    Core::Records::MasterConfigEventPackage package;
    package.PackageType = type;
    package.PackageId = id;
    return package;
}

inline std::shared_ptr<const Core::Records::MasterConfigEvent>
ConfigOf(std::uint32_t eventId, std::vector<Core::Records::MasterConfigEventPackage> packages = {}) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    // Meta is a pointer, so it has to be allocated before the lines below write through it.
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    // The same type id that the controller reports and asks the levels adapter about.
    config->Meta->EventType = 111;
    config->Meta->EventId = eventId;
    // Differs from event to event: id 7 gives "ws_7".
    config->Meta->AnalyticsId = "ws_" + std::to_string(eventId);
    config->Packages = std::move(packages);
    return config;
}

// Writes each removal as "remove <type>/<id>" or "remove update <type>/<id>";
// answers resource reads from Resources, by name, for any package (only
// for package `OnlyPackageId` when it is set).
class RecordingPackages final : public Core::ICommonEventPackages {
public:
    // Both kinds of removal share this list, so their order relative to each other can be checked
    // too.
    std::vector<std::string> Log;
    // The transparent comparator lets find take a string_view without building a std::string
    // first.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> Resources;
    std::optional<std::uint32_t> OnlyPackageId;

    // Neither callback is ever called, so a download requested here does not complete.
    void RequestDownloadPackage(const Core::Records::MasterConfigEventPackage&,
                                Core::EventPackageDownloadCallbackDelegate,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool,
                                Core::EventPackageDownloadCallbackDelegate) override {}
    void RequestForceLastAttempt(const Core::Records::MasterConfigEventPackage&,
                                 const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Core::Records::MasterConfigEventPackage&) override {}
    bool IsPackageDownloaded(const Core::Records::MasterConfigEventPackage&, bool) override { return false; }
    bool IsPackageUpdateDownloaded(const Core::Records::MasterConfigEventPackage&) override { return false; }
    void RemovePackage(const Core::Records::MasterConfigEventPackage& package) override {
        Log.push_back("remove " + Name(package));
    }
    void RemovePackageUpdate(const Core::Records::MasterConfigEventPackage& package) override {
        Log.push_back("remove update " + Name(package));
    }
    // The first number is ignored: packages are told apart by packageId alone, and that only when
    // OnlyPackageId is set.
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t, std::uint32_t packageId,
                                                                 std::string_view name) const override {
        if (OnlyPackageId && packageId != *OnlyPackageId) {
            return std::nullopt;
        }
        const auto found = Resources.find(name);
        // Returns a copy of the bytes. A resource stored with no bytes comes back as an empty
        // vector, which differs from nullopt for an unknown name.
        return found == Resources.end() ? std::nullopt : std::optional(found->second);
    }

private:
    static std::string Name(const Core::Records::MasterConfigEventPackage& package) {
        return std::to_string(package.PackageType) + "/" + std::to_string(package.PackageId);
    }
};

// Writes each registration as "<what> <event id> [<path>]".
class RecordingRegistrations final : public IWaterSortEventRegistrations {
public:
    std::vector<std::string> Log;
    void AddEventLocalizationBanner(std::uint32_t id, const std::string& path) override {
        Note("texts banner", id, path);
    }
    void AddEventLocalizationFull(std::uint32_t id) override { Note("texts full", id); }
    void RemoveEventLocalization(std::uint32_t id) override { Note("remove texts", id); }
    void AddThemeProvider(std::uint32_t id, std::optional<std::uint32_t> part,
                          const std::string& path) override {
        // Tests whether a part is present, not its value, so part 0 is still a part. Part 2 of
        // event 7 with path "a/b" is logged as "themes part 2 7 a/b", and no part as "themes root
        // 7 a/b".
        Note(part ? "themes part " + std::to_string(*part) : std::string("themes root"), id, path);
    }
    void RemoveThemeProviders(std::uint32_t id) override { Note("remove themes", id); }
    void AddSceneSettings(std::uint32_t id, const std::string& path) override { Note("scenes", id, path); }
    void RemoveSceneSettings(std::uint32_t id) override { Note("remove scenes", id); }
    void AddSoundSettings(std::uint32_t id, const std::string& path) override { Note("sounds", id, path); }
    void RemoveSoundSettings(std::uint32_t id) override { Note("remove sounds", id); }

private:
    void Note(const std::string& what, std::uint32_t id, const std::string& path = "") {
        // An empty path adds no trailing space, so scene settings with an empty path read "scenes
        // 7", just as if no path had been given.
        Log.push_back(what + " " + std::to_string(id) + (path.empty() ? "" : " " + path));
    }
};

// Holds nothing.
class EmptyBundles final : public Core::ICommonEventBundles {
public:
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&,
                                                       std::uint32_t, const std::string&) override {
        return std::nullopt;
    }
    // Leaves the caller's map untouched.
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>&) override {
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    void UnloadUnusedAssets() override {}
};

class ModuleFiles : public testing::Test {
protected:
    // The members are built before this body runs, so _dir already exists here. Each test gets a
    // new fixture and with it a new folder and the clock set back to the same moment.
    ModuleFiles() {
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
        Corvane::Core::CTime::SetUtcNow(
            Corvane::Core::DateTime(2025, 3, 4, 5, 6, 7, Corvane::Core::DateTimeKind::Utc));
    }
    // Builds the path from the current save directory on each call and does not check that the
    // file exists. An empty name gives the module's folder itself, which a test uses to delete
    // everything in it.
    fs::path ModuleFile(std::string_view name) const {
        return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.events.watersort" / name;
    }
    std::vector<Fakes::RecordedEvent> Named(std::string_view eventId) const {
        return analytics->EventsNamed(eventId);
    }

    // Declared before analytics, so the folder is destroyed after it.
    Corvane::Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics analytics;
};

} // namespace Corvane::Tallyrun::Events::WaterSort::Testing
