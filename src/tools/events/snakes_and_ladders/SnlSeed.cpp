/*
 * Builds a game data folder that already holds one downloaded event. RunSeed gathers four packages
 * in memory, three bundles made by BundleOf and the packed levels, and SeedEvent describes them in
 * a master config. The registry is then copied from that config, so the two agree on ids and
 * dates. Everything is read, checked and encoded before the first save, so a bad source is
 * reported before any file is written. Packages are saved first, then the registry, then the
 * config that lists them.
 */
#include "tools/events/snakes_and_ladders/SnlSeed.h"

#include "core/data/CrcCalculator.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;
namespace Records = Core::Records;
using Bytes = std::vector<std::uint8_t>;
using Core::Records::EventPackageType;

// Also makes up the analytics id, which comes out as "snl_1".
constexpr std::uint32_t SeedEventId = 1;
// One award for each of the first three places (values 0, 1, 2).
constexpr std::uint32_t SeedFirstAwardId = 77;
constexpr std::uint32_t SeedAwards = 3;

// A bundle of the JSON files of `folder`, each the resource named by the
// file name without ".json": a saved bundle keeps resources by the hash of
// their names. Empty after telling the user which file is wrong.
std::optional<Bytes> BundleOf(const std::filesystem::path& folder, std::ostream& err) {
    // Both file system calls report into this one variable, so a failed listing and a missing
    // folder end in the same message below.
    std::error_code error;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            // Subfolders are not searched, and a directory whose own name ends in .json is passed
            // over.
            if (entry.path().extension() == ".json" && entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // A folder without a single JSON file is refused as well, so an empty bundle is never built.
    if (error || files.empty()) {
        err << ProgramName << ": " << folder.string() << " is not a folder of JSON files\n";
        return std::nullopt;
    }
    // Directory listings come in no fixed order. Sorting adds the resources in the same order on
    // each run.
    std::ranges::sort(files);
    CVR::CvrPackageWriter writer(false);
    for (const auto& file : files) {
        const auto text = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::ToolSource);
        if (!text) {
            err << ProgramName << ": " << text.Error().message << "\n";
            return std::nullopt;
        }
        // Parsing serves as a check alone: the bundle gets the file's text as it was read, with
        // its spacing and key order.
        if (const auto json = Json::TryParseLimited(*text); !json) {
            err << ProgramName << ": " << file.string() << " is not valid JSON: " << json.Error().message
                << "\n";
            return std::nullopt;
        }
        // The stem drops the extension, so board.json is stored under the hash of "board".
        writer.AddResource(CVR::HashValue::Hash(file.stem().string()), Bytes(text->begin(), text->end()));
    }
    return writer.Build();
}

// Keeps a package's bytes beside its type until they are saved. The position in the list matters,
// since RunSeed pairs it with the config's entry at the same index.
struct SeedPackage {
    EventPackageType Type;
    Bytes Content;
};

// Size and checksum are computed from the content passed in, so the bytes must be final by now and
// be saved unchanged. One `now` dates the event and its packages alike.
Records::MasterConfigEvent SeedEvent(const std::vector<SeedPackage>& packages, std::uint32_t now,
                                     std::uint32_t days) {
    Records::MasterConfigEvent event;
    event.Meta = std::make_shared<Records::MasterConfigEventMeta>();
    event.Meta->EventType = Constants::Common::EventTypeId;
    event.Meta->EventId = SeedEventId;
    event.Meta->UpdatedAtUnix = now;
    event.Meta->AnalyticsId = "snl_" + std::to_string(SeedEventId);
    // The config counts in seconds: 7 days become 604800.
    event.Meta->DurationSec = days * 24 * 3600;
    for (const SeedPackage& seeded : packages) {
        // Each type is seeded once, so its number can serve as the package id and as the file name
        // in the Url without a clash.
        Records::MasterConfigEventPackage package;
        package.PackageType = static_cast<std::uint32_t>(seeded.Type);
        package.PackageId = package.PackageType;
        package.UpdatedAtUnix = now;
        package.SizeBytes = static_cast<std::uint32_t>(seeded.Content.size());
        package.Url = "snl/" + std::to_string(package.PackageType) + ".cvr";
        package.Crc = DataManagement::CrcCalculator::GetCrc(seeded.Content);
        event.Packages.push_back(std::move(package));
    }
    // Places count from 0 here: places 0, 1 and 2 get awards 77, 78 and 79, which the closing
    // message calls places 1 to 3.
    for (std::uint32_t place = 0; place < SeedAwards; ++place) {
        event.Awards.push_back({SeedFirstAwardId + place, place});
    }
    return event;
}

// Reduces a failed encoding to an empty result, so the caller can test both records together and
// print one message.
template <class Record> std::optional<Bytes> Encoded(const Record& record) {
    auto bytes = Records::EventsCoreSerializer().TrySerialize(record);
    return bytes ? std::optional<Bytes>(std::move(*bytes)) : std::nullopt;
}

// Saves one of the framework's files; false after telling the user why.
// The framework's own records go with their good copies, as the game writes them.
bool Saved(const std::string& path, const Bytes& content, std::ostream& err, bool mirrored = false) {
    if (const auto saved = mirrored ? Core::PathFilesUtils::TrySaveMirroredDownloadable(path, content)
                                    : Core::PathFilesUtils::TrySaveFileDownloadable(path, content);
        !saved) {
        err << ProgramName << ": cannot write " << path << ": " << saved.Error().message << "\n";
        return false;
    }
    return true;
}

} // namespace

int RunSeed(const std::filesystem::path& dataDir, const std::filesystem::path& source, std::uint32_t days,
            std::optional<std::uint32_t> seededNow, std::ostream& out, std::ostream& err) {
    std::vector<SeedPackage> packages;
    // The folder names are not the type names: the Localization package comes from the folder
    // "texts".
    const std::pair<EventPackageType, const char*> bundles[] = {{EventPackageType::Banner, "banner"},
                                                                {EventPackageType::Resources, "resources"},
                                                                {EventPackageType::Localization, "texts"}};
    for (const auto& [type, folder] : bundles) {
        auto bundle = BundleOf(source / "bundles" / folder, err);
        if (!bundle) {
            return Common::ExitUsage;
        }
        packages.push_back({type, std::move(*bundle)});
    }
    auto levels = PackLevelsFile(source / "small.json");
    if (!levels) {
        err << ProgramName << ": " << levels.Error().message << "\n";
        // A source the user can correct exits as bad input; other packing failures exit as failed
        // work.
        return levels.Error().reason == SnlToolFailure::BadSource ? Common::ExitUsage : Common::ExitFailed;
    }
    // The game would drop a package its checks refuse: the seed writes none.
    if (std::ostringstream reports; !ReadLevels(*levels, {}, reports)) {
        // The reports were collected in a string, so a valid package prints none of them and an
        // invalid one shows them ahead of the summary.
        err << reports.str() << ProgramName << ": " << (source / "small.json").string()
            << " is not a valid levels package\n";
        return Common::ExitFailed;
    }
    packages.push_back({EventPackageType::Levels, std::move(*levels)});

    // The clock is read once, and that value dates the event, the packages and the registry.
    const auto now = seededNow.value_or(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count()));
    Records::MasterConfig config;
    config.Success = true;
    config.Content.push_back(SeedEvent(packages, now, days));
    Records::PackagesCachingControllerData registry;
    // Copied from the config's own entries, so each package is registered with exactly the id and
    // date the config gives it.
    for (const auto& package : config.Content[0].Packages) {
        registry.Registry.push_back({package.PackageType, package.PackageId, package.UpdatedAtUnix});
    }
    const auto configBytes = Encoded(config);
    const auto registryBytes = Encoded(registry);
    if (!configBytes || !registryBytes) {
        err << ProgramName << ": the seeded records could not be encoded\n";
        return Common::ExitFailed;
    }

    // The saves below are not given `dataDir`; this process-wide setting is what leads them there,
    // so it has to come first.
    Utils::ApplicationUtils::SetPersistentDirectory((dataDir / "persistent").string());
    // Index i means the same package in both lists, because SeedEvent adds its entries in the
    // order of `packages` and neither list is changed afterwards.
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const auto& package = config.Content[0].Packages[i];
        if (!Saved(Core::PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId),
                   packages[i].Content, err)) {
            return Common::ExitFailed;
        }
    }
    // A failed registry save skips the config, so no config is written that lists packages the
    // registry lacks.
    if (!Saved(Core::PackagesUtils::PackagesRegistryFile, *registryBytes, err, true) ||
        !Saved(Core::PackagesUtils::MasterConfigFile, *configBytes, err, true)) {
        return Common::ExitFailed;
    }
    out << "Seeded " << dataDir.string() << " with snakes and ladders event " << SeedEventId << " (" << days
        << " days from now, awards for places 1 to " << SeedAwards << ") and its four packages.\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools
