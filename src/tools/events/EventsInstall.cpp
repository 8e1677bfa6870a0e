/*
 * Installs events into a data folder, either from a fixture folder (InstallFixture) or from
 * another data folder (MergeDataFolder). Both gather the events and all package bytes in memory
 * and then hand them to WriteEvents, which saves the packages, the registry and the master config
 * in that order. The framework finds its files through one shared persistent directory:
 * WriteEvents points it at the target, so whatever comes from another data folder has to be read
 * before that call. Problems come back as an InstallFailure that tells a bad source, a refused
 * event and a failed write apart.
 */
#include "tools/events/EventsInstall.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "events/holiday/records/HolidayConfigChecks.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/EventsPack.h"
#include "tools/events/ToolModule.h"
#include "tools/events/book_story/BookTool.h"
#include "tools/events/croco_quest/CrocoTool.h"
#include "tools/events/holiday/HolidayTool.h"
#include "tools/events/postcard/PostcardTool.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {
namespace {

namespace Records = Core::Records;

// Packages keep this version: the files never change after an install.
constexpr std::uint32_t PackageVersion = 1;

// The modules a fixture may name in its "EventType"; the first is the default.
using Module = ToolModule;
// The order matters beyond the help text: Modules[0] is the type of a fixture that names none, and
// InstallFixture runs the holiday checks on events of that type. A new module belongs after the
// first.
constexpr Module Modules[] = {HolidayTool, BookTool, CrocoTool, PostcardTool};

// "<type> (holiday), <type> (book story), ... or <type> (postcard)", from the table.
std::string KnownTypes() {
    std::string known;
    for (std::size_t i = 0; i < std::size(Modules); ++i) {
        // With four modules, i = 1 and i = 2 are preceded by a comma and i = 3 by " or ".
        known += i == 0 ? "" : i + 1 == std::size(Modules) ? " or " : ", ";
        known += std::to_string(Modules[i].Type) + " (" + Modules[i].Name + ")";
    }
    return known;
}

// Answers a pointer into the constant table, valid for the whole run, or null for an unknown type.
const Module* FindModule(std::uint32_t type) {
    for (const auto& module : Modules) {
        if (module.Type == type) {
            return &module;
        }
    }
    return nullptr;
}

Base::Failure<InstallFailure> Bad(const std::string& message) {
    return Base::Fail(InstallFailure::BadSource, message);
}

// A missing member, a negative or fractional number, a string and a value above 32 bits all give
// nullopt. A caller that adds value_or therefore uses its default for a malformed value as well:
// "DurationDays": -3 counts as 7 days.
std::optional<std::uint32_t> Unsigned(const nlohmann::json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_number_unsigned() ||
        found->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return found->get<std::uint32_t>();
}

Base::Result<Records::MasterConfigEvent, InstallFailure> ReadEvent(const InstallOptions& options) {
    const auto path = options.Source / "event.json";
    if (!std::filesystem::exists(path)) {
        return Bad(path.string() + " is missing");
    }
    const auto text =
        Corvane::Tallyrun::Tools::ReadSourceText(path, DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        return Bad(text.Error().message);
    }
    const auto parsed = Corvane::Json::TryParseLimited(*text);
    if (!parsed) {
        return Bad(path.string() + " is not valid JSON: " + parsed.Error().message);
    }
    const nlohmann::json& json = *parsed;
    if (!json.is_object()) {
        return Bad(path.string() + " is not a JSON object");
    }
    // An id from the options wins, and the file's own EventId is then not looked at.
    const auto id = options.EventId ? options.EventId : Unsigned(json, "EventId");
    // Package ids are the event id times 10 plus the package type, in 32 bits. The largest id
    // allowed, 429496729, gives 4294967290 and leaves room for a type up to 5; one more would wrap
    // round.
    if (!id || *id == 0 || *id > std::numeric_limits<std::uint32_t>::max() / 10) {
        return Bad(path.string() + ": EventId must be a whole number from 1 to 429496729");
    }
    // What passes here is a type from the table, so later FindModule calls for this event can be
    // dereferenced without a check.
    const auto* module = FindModule(Unsigned(json, "EventType").value_or(Modules[0].Type));
    if (!module) {
        return Bad(path.string() + ": EventType must be " + KnownTypes());
    }
    Records::MasterConfigEvent event;
    event.Meta = std::make_shared<Records::MasterConfigEventMeta>();
    event.Meta->EventType = module->Type;
    event.Meta->EventId = *id;
    event.Meta->UpdatedAtUnix = PackageVersion;
    event.Meta->AnalyticsId =
        json.value("AnalyticsId", std::string(module->Prefix) + "_" + std::to_string(*id));
    // The options come before the file, and value_or(7) covers the rest, so `days` holds a value
    // whenever it is dereferenced.
    const auto days = options.Days ? options.Days : Unsigned(json, "DurationDays").value_or(7);
    if (*days == 0 || *days > 3650) {
        return Bad("the event's days must be from 1 to 3650");
    }
    // The upper limit keeps the product within 32 bits: 3650 days are 315,360,000 seconds.
    event.Meta->DurationSec = *days * 86'400;
    if (const auto conditions = json.find("StartConditions");
        conditions != json.end() && conditions->is_object()) {
        for (const auto& [key, value] : conditions->items()) {
            // JSON keys are strings, so the number is checked by hand. Digits alone, at least one
            // and at most nine, mean that stoul below cannot throw and that the result, 999999999
            // at most, fits 32 bits.
            if (!value.is_number_unsigned() || key.empty() ||
                key.find_first_not_of("0123456789") != std::string::npos || key.size() > 9) {
                return Bad(path.string() + ": start condition " + key +
                           " must map a number to a whole number");
            }
            event.Meta->StartConditions.Add(static_cast<std::uint32_t>(std::stoul(key)),
                                            value.get<std::uint32_t>());
        }
    }
    if (options.StartUnix) {
        // Condition 1 carries the start time. The file's own entry is removed first, so the start
        // from the options replaces it instead of standing beside it.
        event.Meta->StartConditions.Remove(1);
        event.Meta->StartConditions.Add(1, *options.StartUnix);
    }
    for (const auto& award : json.value("Awards", nlohmann::json::array())) {
        // Unsigned is asked only of an object; an entry of another kind ends like one without an
        // AwardId. A missing Value counts as 1, and the avatars below follow the same rules.
        const auto awardId = award.is_object() ? Unsigned(award, "AwardId") : std::nullopt;
        if (!awardId) {
            return Bad(path.string() + ": every award needs an AwardId");
        }
        event.Awards.push_back({*awardId, Unsigned(award, "Value").value_or(1)});
    }
    for (const auto& avatar : json.value("Avatars", nlohmann::json::array())) {
        const auto avatarId = avatar.is_object() ? Unsigned(avatar, "AvatarId") : std::nullopt;
        if (!avatarId) {
            return Bad(path.string() + ": every avatar needs an AvatarId");
        }
        event.Avatars.push_back({*avatarId, Unsigned(avatar, "Value").value_or(1)});
    }
    // The module reads its own part of the entry; the holiday's is a marker
    // and the book story reads none.
    event.SpecificConfigData = {1};
    return event;
}

// One package ready to be saved. Type and Id give its path in the data folder and also the key
// under which the registry knows it.
struct PackageFile {
    std::uint32_t Type;
    std::uint32_t Id;
    std::vector<std::uint8_t> Bytes;
};

// The data folder's cached master config: an empty one when there is none
// yet; a failure when the file is there but unreadable, so that an install
// never drops the events it holds.
Base::Result<Records::MasterConfig, InstallFailure> ReadConfig() {
    // Reads from whichever persistent directory was set last, so the caller has to set it first.
    const auto saved =
        Core::PathFilesUtils::TryGetFileBytesDownloadable(Core::PackagesUtils::MasterConfigFile);
    if (!saved) {
        // NotFound alone counts as an empty config. Any other failure stops the install, as going
        // on would write a config without the events already there.
        if (saved.Error().reason == Core::PathFilesUtils::PathFailureReason::NotFound) {
            return Records::MasterConfig{true, {}, {}};
        }
        return Base::Fail(InstallFailure::NotWritten,
                          std::string(Core::PackagesUtils::MasterConfigFile) + ": " + saved.Error().message);
    }
    auto read = Records::EventsCoreSerializer().TryDeserialize<Records::MasterConfig>(*saved);
    if (!read) {
        return Base::Fail(
            InstallFailure::NotWritten,
            (Core::PathFilesUtils::GetRootDirectoryDownloadable() / Core::PackagesUtils::MasterConfigFile)
                    .string() +
                " is damaged; --replace writes a new one with only this event");
    }
    return std::move(*read);
}

// Writes `files` and joins `events` and their packages to the data folder's
// cached master config and package registry (each replacing one of the
// same id); with `replace` the config holds only `events`. A failure names
// the data folder the user gave.
Base::Result<void, InstallFailure> WriteEvents(const std::filesystem::path& dataDir,
                                               const std::vector<Records::MasterConfigEvent>& events,
                                               const std::vector<PackageFile>& files, bool replace) {
    // The framework's paths follow the game's: its persistent folder is
    // DataDir/persistent, the live-ops folders sit beside it.
    Utils::ApplicationUtils::SetPersistentDirectory((dataDir / "persistent").string());
    const auto failed = [&](const std::string& what, const std::string& message) {
        return Base::Fail(InstallFailure::NotWritten,
                          "the data folder " + dataDir.string() + ": " + what + ": " + message);
    };
    // With `replace` the saved config is not even read, which is how --replace gets past a damaged
    // one.
    Records::MasterConfig config{true, {}, {}};
    if (!replace) {
        auto known = ReadConfig();
        if (!known) {
            return failed("the installed events", known.Error().message);
        }
        config = std::move(*known);
        // The config written below is valid whatever flag the saved one carried.
        config.Success = true;
    }
    for (const auto& event : events) {
        // An event of the same id is taken out and the new one goes to the end: 5 and 7 joined by
        // a new 5 become 7 and 5. Two events of one id within `events` leave the later one.
        // Entries without Meta match nothing and stay.
        std::erase_if(config.Content, [&](const Records::MasterConfigEvent& other) {
            return other.Meta && event.Meta && other.Meta->EventId == event.Meta->EventId;
        });
        config.Content.push_back(event);
    }
    // Unlike the config, a registry that is absent or cannot be decoded does not stop the install:
    // it starts empty and receives the packages of `events`. `replace` makes no difference to it.
    Records::PackagesCachingControllerData registry;
    if (const auto saved =
            Core::PathFilesUtils::TryGetFileBytesDownloadable(Core::PackagesUtils::PackagesRegistryFile)) {
        if (auto read =
                Records::EventsCoreSerializer().TryDeserialize<Records::PackagesCachingControllerData>(
                    *saved)) {
            registry = std::move(*read);
        }
    }
    // The packages are saved before the two index files, so a failure here returns with the old
    // registry and config still in place.
    for (const auto& file : files) {
        const auto path = Core::PackagesUtils::GetPackagePathSave(file.Type, file.Id);
        if (const auto written = Core::PathFilesUtils::TrySaveFileDownloadable(path, file.Bytes); !written) {
            return failed(path, written.Error().message);
        }
        // Clears the old entry so that the loop below can add the new one without a duplicate.
        // This relies on `files` and the events' Packages listing the same type and id pairs, as
        // both callers arrange.
        std::erase_if(registry.Registry, [&](const Records::CachedPackageMeta& known) {
            return known.PackageType == file.Type && known.PackageId == file.Id;
        });
    }
    for (const auto& event : events) {
        for (const auto& package : event.Packages) {
            registry.Registry.push_back({package.PackageType, package.PackageId, package.UpdatedAtUnix});
        }
    }
    // Both are encoded before either is saved, so an encoding failure leaves the two saved files
    // as they were.
    const auto registryBytes = Records::EventsCoreSerializer().TrySerialize(registry);
    const auto configBytes = Records::EventsCoreSerializer().TrySerialize(config);
    if (!registryBytes || !configBytes) {
        return Base::Fail(InstallFailure::NotWritten,
                          "the registry or the master config could not be encoded");
    }
    // The config comes last: by the time it names an event, the event's packages and their
    // registry entries are saved.
    const std::pair<const char*, const std::vector<std::uint8_t>*> written[] = {
        {Core::PackagesUtils::PackagesRegistryFile, &*registryBytes},
        {Core::PackagesUtils::MasterConfigFile, &*configBytes}};
    for (const auto& [name, bytes] : written) {
        // With their good copies, as the game writes them.
        if (const auto saved = Core::PathFilesUtils::TrySaveMirroredDownloadable(name, *bytes); !saved) {
            return failed(name, saved.Error().message);
        }
    }
    return Base::Result<void, InstallFailure>::Ok();
}

} // namespace

// Takes "now" or a date as YYYY-MM-DD and answers Unix seconds, for a date those of its midnight
// in UTC; anything else gives nullopt.
std::optional<std::uint32_t> ParseStart(const std::string& text, std::uint32_t nowUnix) {
    if (text == "now") {
        return nowUnix;
    }
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char tail = 0;
    // The %c catches a tail, so exactly three conversions mean that nothing follows the day. The
    // length alone would not do: "2024-1-015" also has ten characters, but its 5 lands in `tail`
    // and makes four.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &tail) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // ok() refuses days the calendar lacks, such as 2023-02-29. Unsigned 32-bit seconds run out
    // early in 2106, so 2105 is the last year that fits whole.
    if (!date.ok() || year < 1970 || year > 2105) {
        return std::nullopt;
    }
    // Dividing a duration by one second gives a plain count: 1970-01-02 is one day and yields
    // 86400.
    const auto seconds = std::chrono::sys_days(date).time_since_epoch() / std::chrono::seconds(1);
    if (seconds < 0 || seconds > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(seconds);
}

Base::Result<Installed, InstallFailure> InstallFixture(const InstallOptions& options) {
    // The event is read first because the package ids and Urls below are built from its id and
    // type. The data folder is written only at the end, once everything is packed and checked.
    auto event = ReadEvent(options);
    if (!event) {
        return Base::Fail(event.Error().reason, event.Error().message);
    }
    // A localization package is an asset bundle like the banner; only the
    // modules that have one (the croco quest) give its folder.
    struct Folder {
        const char* Name;
        // How the folder is packed, while Type is what the package is recorded as. The two differ
        // for localization, which is packed as a banner.
        PackageKind Kind;
        Records::EventPackageType Type;
        // A missing folder is passed over when this is set; otherwise it ends the install as a bad
        // source.
        bool Optional;
    };
    constexpr Folder folders[] = {
        {"banner", PackageKind::Banner, Records::EventPackageType::Banner, false},
        {"resources", PackageKind::Resources, Records::EventPackageType::Resources, false},
        {"localization", PackageKind::Banner, Records::EventPackageType::Localization, true},
        {"levels", PackageKind::Levels, Records::EventPackageType::Levels, false}};
    std::vector<std::pair<Records::MasterConfigEventPackage, std::vector<std::uint8_t>>> packages;
    for (const Folder& folder : folders) {
        const auto source = options.Source / folder.Name;
        if (!std::filesystem::is_directory(source)) {
            if (folder.Optional) {
                continue;
            }
            return Bad(source.string() + " is missing: an event needs its banner, resources and levels");
        }
        auto bytes = PackFolder(source, folder.Kind);
        if (!bytes) {
            return Base::Fail(bytes.Error().reason == PackFailure::BadSource ? InstallFailure::BadSource
                                                                             : InstallFailure::NotWritten,
                              bytes.Error().message);
        }
        // The type's number is added to ten times the event id, which keeps one event's packages
        // apart: event 12 with a type number of 3 gives package 123, and its Url ends in 123.cvr.
        const auto type = static_cast<std::uint32_t>(folder.Type);
        Records::MasterConfigEventPackage package;
        package.PackageType = type;
        package.PackageId = event->Meta->EventId * 10 + type;
        package.UpdatedAtUnix = PackageVersion;
        package.SizeBytes = static_cast<std::uint32_t>(bytes->size());
        package.Url = std::string(FindModule(event->Meta->EventType)->Prefix) + "/" +
                      std::to_string(package.PackageId) + ".cvr";
        packages.emplace_back(package, std::move(*bytes));
    }
    for (const auto& [package, bytes] : packages) {
        event->Packages.push_back(package);
    }
    // The check comes after the packages are attached, so it sees the event as it will be
    // installed, and before WriteEvents, so a refused event changes nothing in the data folder.
    if (event->Meta->EventType == Modules[0].Type) {
        if (const auto refused = Preparation::HolidayConfigChecks::FirstRefusal(*event)) {
            return Base::Fail(InstallFailure::Refused,
                              "the game refuses this holiday event: " +
                                  Preparation::HolidayConfigChecks::MessageOf(*refused));
        }
    }
    std::vector<PackageFile> files;
    // The bytes are moved, not copied, which empties `packages`; its descriptions were copied into
    // the event above.
    for (auto& [package, bytes] : packages) {
        files.push_back({package.PackageType, package.PackageId, std::move(bytes)});
    }
    if (auto written = WriteEvents(options.DataDir, {*event}, files, options.Replace); !written) {
        return Base::Fail(written.Error().reason, written.Error().message);
    }
    // The root directory is asked for after WriteEvents has set the persistent directory, so it is
    // the one inside options.DataDir.
    return Installed{event->Meta->EventId, Core::PathFilesUtils::GetRootDirectoryDownloadable(),
                     FindModule(event->Meta->EventType)->Name};
}

Base::Result<std::vector<std::uint32_t>, InstallFailure> MergeDataFolder(const std::filesystem::path& from,
                                                                         const std::filesystem::path& dataDir,
                                                                         std::optional<std::uint32_t> newId) {
    // The framework's paths point at the source from here until WriteEvents switches them to
    // `dataDir`, so every read from `from` has to happen in between.
    Utils::ApplicationUtils::SetPersistentDirectory((from / "persistent").string());
    auto config = ReadConfig();
    if (!config) {
        return Bad(from.string() + ": " + config.Error().message);
    }
    // A source without a master config ends here too, since ReadConfig answers an empty one for
    // it.
    if (config->Content.empty()) {
        return Bad(from.string() + " holds no installed event (" +
                   Core::PathFilesUtils::GetRootDirectoryDownloadable().string() + "/" +
                   Core::PackagesUtils::MasterConfigFile + ")");
    }
    // A new id would be given to every event alike, so it needs exactly one, and that one needs a
    // Meta to hold it. The upper limit is the same as for a fixture's EventId.
    if (newId && (config->Content.size() != 1 || !config->Content[0].Meta ||
                  *newId > std::numeric_limits<std::uint32_t>::max() / 10)) {
        return Bad(from.string() + ": --id takes one event, and ids run to 429496729");
    }
    std::vector<PackageFile> files;
    std::vector<std::uint32_t> ids;
    for (auto& event : config->Content) {
        if (newId) {
            event.Meta->EventId = *newId;
        }
        // An event without Meta is reported as 0, which keeps `ids` in step with the events.
        ids.push_back(event.Meta ? event.Meta->EventId : 0);
        for (auto& package : event.Packages) {
            // The path is built before the package gets its new id, because the source file still
            // lies under the old one: going from event 7 to 12, a package 73 of type 3 is read as
            // 73 and written as 123.
            const auto path = Core::PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId);
            // A new id gives the packages new ids too, apart from the files
            // of an event of the old id already in the data folder.
            if (newId) {
                package.PackageId = *newId * 10 + package.PackageType;
            }
            auto bytes = Core::PathFilesUtils::TryGetFileBytesDownloadable(path);
            if (!bytes) {
                return Bad(from.string() + ": the package " + path + " of event " +
                           std::to_string(ids.back()) + ": " + bytes.Error().message);
            }
            files.push_back({package.PackageType, package.PackageId, std::move(*bytes)});
        }
    }
    // `replace` is false, so the target's other events stay and only those with an id found here
    // are replaced.
    if (auto written = WriteEvents(dataDir, config->Content, files, false); !written) {
        return Base::Fail(written.Error().reason, written.Error().message);
    }
    return ids;
}

} // namespace Corvane::Tallyrun::Events::Tools
