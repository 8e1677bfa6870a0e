#pragma once

#include "base/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A holiday, book story, croco quest or postcard event fixture put into a game's data folder, as if the
// live-ops service had sent it and its packages had been downloaded.
namespace Corvane::Tallyrun::Events::Tools {

enum class InstallFailure {
    BadSource,  // no event.json, a bad one, or a package folder the packer refuses
    NotWritten, // a file of the data folder could not be written
    Refused     // the event is one the game's module would refuse to run
};

struct InstallOptions {
    std::filesystem::path Source;
    std::filesystem::path DataDir;
    // Overrides of the fixture's event.json.
    std::optional<std::uint32_t> EventId;
    std::optional<std::uint32_t> Days;
    // Unix seconds of the start condition; none: the fixture's conditions.
    std::optional<std::uint32_t> StartUnix;
    // The cached master config holds only this event, as when the service
    // stops sending the others; otherwise the event joins those installed.
    bool Replace = false;
};

struct Installed {
    std::uint32_t EventId = 0;
    std::filesystem::path Folder; // the framework's downloadable root in DataDir
    std::string Module;           // "holiday" or "book story"
};

// Packs the fixture's banner/, resources/ and levels/ folders and writes
// them under DataDir's live-ops resources folder
// (CorvaneData/resources/ops/com.corvane.events.core/): each as
// "packages-save/<type>_<id>", their registry "packages", and the event in
// the cached "master_config", beside the events already there (one of the
// same id replaced; with Replace the config holds this one only). The
// fixture's event.json:
//   {"EventId": 9001, "EventType": <type>, "AnalyticsId": "holiday_9001", "DurationDays": 7,
//    "Awards": [{"AwardId": 501, "Value": 1}], "StartConditions": {"1": 1700000000}}
// (all optional but the id; EventType the type id of a module of this
// folder's (each declares it in its <Module>Tool.h): holiday, the default,
// book story, croco quest, whose fixture also has a localization/ folder,
// or postcard; packed like the banner; package ids are id*10 + type, so ids go up to
// 429496729). A file already there is replaced, so installing again gives
// the same files.
Base::Result<Installed, InstallFailure> InstallFixture(const InstallOptions& options);

// Adds the events installed in the data folder `from` (as the board race's
// and the water sort's seed tools leave one), with their package files, to
// those of `dataDir`; answers their ids. `newId` renumbers the one event
// of `from` and its packages (id*10 + type), so that two seeds of the same
// id live side by side. BadSource when `from` holds none.
Base::Result<std::vector<std::uint32_t>, InstallFailure> MergeDataFolder(const std::filesystem::path& from,
                                                                         const std::filesystem::path& dataDir,
                                                                         std::optional<std::uint32_t> newId);

// "now", or a date "YYYY-MM-DD" (midnight UTC), as unix seconds; none for
// anything else.
std::optional<std::uint32_t> ParseStart(const std::string& text, std::uint32_t nowUnix);

} // namespace Corvane::Tallyrun::Events::Tools
