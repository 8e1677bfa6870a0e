/*
 * Fills a data directory as if the game had already downloaded a water sort event. Seed packs
 * three bundles of JSON and the levels, checks the levels against the palette found in the
 * resources bundle, and describes the four packages in a master config and a registry. Everything
 * is built and encoded in memory before the first write, so a wrong source leaves the data
 * directory untouched. The files are then saved through the game's own path helpers, packages
 * first and the records that name them afterwards.
 */
#include "core/data/CrcCalculator.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/utils/ApplicationUtils.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"
#include "events/water_sort/game/WaterSortScreenAssets.h"
#include "events/water_sort/records/WaterSortCommonData.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/water_sort/WaterSortAuthoring.h"
#include "tools/events/water_sort/WaterSortToolCommands.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;
namespace Records = Core::Records;
using Bytes = std::vector<std::uint8_t>;
using Core::Records::EventPackageType;

// What the game would have kept after downloading the seeded event.
constexpr std::uint32_t SeedEventId = 1;
// Goes into the event's award and into the closing message, so both show the same id.
constexpr std::uint32_t SeedAwardId = 77;
// 604800 seconds. The closing message spells out "7 days", so change both together.
constexpr std::uint32_t SeedDurationSec = 7 * 24 * 3600;
// The module version the game's module writes; any other makes the
// framework drop its cached master config at the next start.
constexpr const char* SeedModuleVersion = "1.5.0";

// One package with its type. SeedEvent describes these in the order of their vector, and Seed
// later pairs the two lists by index.
struct SeedPackage {
    EventPackageType Type;
    Bytes Content;
};

// Each JSON file of `folder` as the bundle resource named by the file name
// without ".json" ("WaterSortEventBannerData.asset.json" is read as
// "WaterSortEventBannerData.asset"): a saved bundle keeps resources by the
// hash of their names. The message names the first wrong file.
Base::Result<Bytes, WaterSortAuthoring::AuthoringFailure> BundleOf(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return Base::Fail(WaterSortAuthoring::AuthoringFailure::BadJson,
                          folder.string() + " is not a folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json" && entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Gives the same adding order, and the same first wrong file, on each run.
    std::ranges::sort(files);
    // `error` may have been set while opening the folder, so a folder that cannot be listed is
    // refused like one without JSON files.
    if (error || files.empty()) {
        return Base::Fail(WaterSortAuthoring::AuthoringFailure::BadJson,
                          folder.string() + " holds no JSON file");
    }
    CVR::CvrPackageWriter writer(false);
    for (const auto& file : files) {
        const auto text = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::ToolSource);
        if (!text) {
            return Base::Fail(WaterSortAuthoring::AuthoringFailure::BadJson, text.Error().message);
        }
        // Parsed only to refuse broken JSON; the parsed value is dropped and the text is stored as
        // it was read.
        if (const auto json = Json::TryParseLimited(*text); !json) {
            return Base::Fail(WaterSortAuthoring::AuthoringFailure::BadJson,
                              file.string() + " is not valid JSON: " + json.Error().message);
        }
        // stem() removes just the last extension, which is what keeps the ".asset" in the name.
        writer.AddResource(CVR::HashValue::Hash(file.stem().string()), Bytes(text->begin(), text->end()));
    }
    return writer.Build();
}

// Describes the packages without writing them. `now` becomes the update time of the event and of
// each package, so they agree.
Records::MasterConfigEvent SeedEvent(const std::vector<SeedPackage>& packages, std::uint32_t now) {
    Records::MasterConfigEvent event;
    event.Meta = std::make_shared<Records::MasterConfigEventMeta>();
    event.Meta->EventType = 111;
    event.Meta->EventId = SeedEventId;
    event.Meta->UpdatedAtUnix = now;
    event.Meta->AnalyticsId = "watersort_" + std::to_string(SeedEventId);
    event.Meta->DurationSec = SeedDurationSec;
    for (const SeedPackage& seeded : packages) {
        // The type doubles as the id, which keeps ids distinct because Seed adds one package of
        // each type. Size and checksum are taken from the same bytes that Seed saves later, so the
        // content must not change between this call and the write.
        Records::MasterConfigEventPackage package;
        package.PackageType = static_cast<std::uint32_t>(seeded.Type);
        package.PackageId = package.PackageType;
        package.UpdatedAtUnix = now;
        package.SizeBytes = static_cast<std::uint32_t>(seeded.Content.size());
        package.Url = "watersort/" + std::to_string(package.PackageType) + ".cvr";
        package.Crc = DataManagement::CrcCalculator::GetCrc(seeded.Content);
        event.Packages.push_back(std::move(package));
    }
    Records::MasterConfigEventAward award;
    award.AwardId = SeedAwardId;
    event.Awards.push_back(award);
    return event;
}

// Writes one file under the framework's or the module's folder; false after
// telling the user why.
template <class Save> bool Written(std::string_view what, Save save) {
    // `save` runs exactly once, here, and returns a result whose error carries the reason. `what`
    // only names the file in the message.
    if (const auto saved = save(); !saved) {
        std::cerr << ProgramName << ": cannot write " << what << ": " << saved.Error().message << "\n";
        return false;
    }
    return true;
}

// The number of colours of the event screen's palette in the resources
// bundle, read as the screen reads it with its garden settings: the screen
// does not open without both.
Base::Result<int, WaterSortAuthoring::AuthoringFailure> PaletteColors(const Bytes& resources) {
    // Each reason is worded to follow "the resources bundle's", so a new one must read on from
    // there: "package does not read", for example.
    const auto bad = [](const std::string& why) {
        return Base::Fail(WaterSortAuthoring::AuthoringFailure::BadJson,
                          "the resources bundle's " + why + ": the game opens no event screen");
    };
    CVR::CVRPackageParser bundle;
    if (!bundle.Initialize(std::span<const std::uint8_t>(resources))) {
        return bad("package does not read");
    }
    // The bundle data is read first because it holds the paths of the other two resources: the
    // screen settings and the garden settings.
    const auto dataBytes = bundle.ResourceBytes(WaterSortEventAssets::BundleDataAsset);
    if (!dataBytes) {
        return bad(std::string(WaterSortEventAssets::BundleDataAsset) + " is missing");
    }
    const auto data = WaterSortEventAssets::ReadBundleData(*dataBytes);
    if (!data) {
        return bad(data.Error().message);
    }
    // An empty path is treated like a missing resource, without asking the bundle for a resource
    // with an empty name.
    const auto screenBytes = data->EventScreenScriptableDataPath.empty()
                                 ? std::nullopt
                                 : bundle.ResourceBytes(data->EventScreenScriptableDataPath);
    if (!screenBytes) {
        return bad("event screen settings (EventScreenScriptableDataPath) are missing");
    }
    const auto screen = WaterSortEventAssets::ReadEventScreenSettings(*screenBytes);
    if (!screen) {
        return bad(screen.Error().message);
    }
    const auto gardenBytes = data->EventScreenFlowerScriptableDataPath.empty()
                                 ? std::nullopt
                                 : bundle.ResourceBytes(data->EventScreenFlowerScriptableDataPath);
    if (!gardenBytes) {
        return bad("garden settings (EventScreenFlowerScriptableDataPath) are missing");
    }
    // The garden settings add nothing to the count. They are decoded only so that a bundle whose
    // garden does not read is refused here.
    const auto garden = WaterSortEventAssets::ReadEventScreenFlowerSettings(*gardenBytes);
    if (!garden) {
        return bad(garden.Error().message);
    }
    return static_cast<int>(screen->FlaskColors.ColorsCount());
}

// Drops the error text and keeps only success or failure, so that Seed can test all three encoded
// records in one condition.
template <class Record> std::optional<Bytes> Encoded(const Record& record) {
    auto bytes = Records::EventsCoreSerializer().TrySerialize(record);
    return bytes ? std::optional<Bytes>(std::move(*bytes)) : std::nullopt;
}

} // namespace

int Seed(const std::filesystem::path& dataDir, const std::filesystem::path& source) {
    std::vector<SeedPackage> packages;
    // Each type is paired with its folder under "bundles" in the source. Level and sequence files
    // lie directly in the source folder, where PackLevels looks for them.
    const std::pair<EventPackageType, const char*> bundles[] = {{EventPackageType::Banner, "banner"},
                                                                {EventPackageType::Resources, "resources"},
                                                                {EventPackageType::Localization, "texts"}};
    for (const auto& [type, folder] : bundles) {
        auto bundle = BundleOf(source / "bundles" / folder);
        if (!bundle) {
            std::cerr << ProgramName << ": " << bundle.Error().message << "\n";
            return Common::ExitUsage;
        }
        packages.push_back({type, std::move(*bundle)});
    }
    auto levels = PackLevels(source);
    if (!levels) {
        std::cerr << ProgramName << ": " << levels.Error().message << "\n";
        return Common::ExitUsage;
    }
    // The game would drop a package its checks refuse, and shows no level
    // with a colour outside the palette: the seed writes none.
    const auto palette =
        PaletteColors(std::ranges::find(packages, EventPackageType::Resources, &SeedPackage::Type)->Content);
    if (!palette) {
        std::cerr << ProgramName << ": " << palette.Error().message << "\n";
        return Common::ExitFailed;
    }
    {
        // The inner scope ends the parser before the package bytes it was given are moved away
        // below.
        CVR::CVRPackageParser parser;
        std::ostringstream problems;
        // The check runs only if the package could be opened. Its report is collected in
        // `problems` and shown only on failure, so a good seed prints just its closing line.
        if (!parser.Initialize(std::span<const std::uint8_t>(levels->Package)) ||
            CheckPackage(parser, {.PaletteColors = *palette}, problems) != Common::ExitOk) {
            std::cerr << problems.str() << ProgramName << ": the levels of " << source.string()
                      << " are not a package the game plays\n";
            return Common::ExitFailed;
        }
    }
    // Only the bytes are moved out; the level count in `levels` is still used in the closing
    // message.
    packages.push_back({EventPackageType::Levels, std::move(levels->Package)});

    // Unix time in whole seconds. It is taken once, so that all the records carry the same moment.
    const auto now = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    Records::MasterConfig config;
    config.Success = true;
    config.Content.push_back(SeedEvent(packages, now));
    Records::PackagesCachingControllerData registry;
    // The registry repeats type, id and update time from the config's packages instead of working
    // them out again, so the two records cannot disagree.
    for (const auto& package : config.Content[0].Packages) {
        registry.Registry.push_back({package.PackageType, package.PackageId, package.UpdatedAtUnix});
    }
    WaterSortCommonData common;
    common.Version = SeedModuleVersion;
    const auto configBytes = Encoded(config);
    const auto registryBytes = Encoded(registry);
    const auto commonBytes = WaterSortSerializer::Serialize(common);
    // Tested before any file is written, so a record that does not encode leaves nothing half
    // seeded.
    if (!configBytes || !registryBytes || !commonBytes) {
        std::cerr << ProgramName << ": the seeded records could not be encoded\n";
        return Common::ExitFailed;
    }

    // The save calls below are given no data directory, so this must come first or they would not
    // write under `dataDir`.
    Utils::ApplicationUtils::SetPersistentDirectory((dataDir / "persistent").string());
    namespace Paths = Core::PathFilesUtils;
    // Index i means the same package in both lists, because SeedEvent adds one entry for each
    // package in order. Sorting or filtering either list would save content under another
    // package's path.
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const auto& package = config.Content[0].Packages[i];
        const std::string path =
            Core::PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId);
        if (!Written(path, [&] { return Paths::TrySaveFileDownloadable(path, packages[i].Content); })) {
            return Common::ExitFailed;
        }
    }
    // The order matters: the registry and the config come after the packages, so if a package
    // cannot be written, neither is saved to name it. The conditions stop at the first failure,
    // which Written has already reported.
    if (!Written(Core::PackagesUtils::PackagesRegistryFile,
                 [&] {
                     return Paths::TrySaveMirroredDownloadable(Core::PackagesUtils::PackagesRegistryFile,
                                                               *registryBytes);
                 }) ||
        !Written(Core::PackagesUtils::MasterConfigFile,
                 [&] {
                     return Paths::TrySaveMirroredDownloadable(Core::PackagesUtils::MasterConfigFile,
                                                               *configBytes);
                 }) ||
        !Written("common_data", [&] {
            return Paths::TrySaveFileSyncable("com.corvane.events.watersort", "common_data", *commonBytes);
        })) {
        return Common::ExitFailed;
    }
    std::cout << "Seeded " << dataDir.string() << " with water sort event " << SeedEventId << " ("
              << levels->Levels << " levels, award " << SeedAwardId
              << ", 7 days from now) and its four packages.\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools
