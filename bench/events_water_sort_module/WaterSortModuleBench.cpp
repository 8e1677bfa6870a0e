// The checks a configured event passes before it launches: the
// configuration test and the four package validators on a small complete
// event (their cost is fixed: one sequence and its first level, three data
// assets), and the save of "common_data" with 10, 100 and 1000 cached
// events (it grows with the events, each a meta record with four packages).

#include "TempFolder.h"
#include "core/utils/ApplicationUtils.h"
#include "events/water_sort/module/SubControllerCommonData.h"
#include "events/water_sort/module/WaterSortEventDataProvider.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "events/water_sort/validation/WaterSortBundleValidators.h"
#include "events/water_sort/validation/WaterSortMasterConfigEventExt.h"
#include "events/water_sort/validation/WaterSortValidatorLevels.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace WaterSort = Corvane::Tallyrun::Events::WaterSort;
namespace Core = Corvane::Tallyrun::Events::Core;
using Bytes = std::vector<std::uint8_t>;
using Package = Core::Records::MasterConfigEventPackage;

// Sets the two fields the fixtures tell packages apart by and leaves the rest at their defaults.
Package PackageOf(std::uint32_t type, std::uint32_t id) {
    Package package;
    package.PackageType = type;
    package.PackageId = id;
    return package;
}

// Resources and assets by name, as the downloaded packages give them.
class MemoryPackages final : public Core::ICommonEventPackages, public Core::ICommonEventBundles {
public:
    // The transparent comparator std::less<> lets find() take a string_view directly; with the
    // default one the lookup below would need a std::string first.
    std::map<std::string, Bytes, std::less<>> Items;

    // Neither callback is run. IsPackageDownloaded answers yes, so there is nothing to fetch; a
    // validator that waited for a download would not finish.
    void RequestDownloadPackage(const Package&, Core::EventPackageDownloadCallbackDelegate,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool,
                                Core::EventPackageDownloadCallbackDelegate) override {}
    void RequestForceLastAttempt(const Package&, const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Package&) override {}
    bool IsPackageDownloaded(const Package&, bool) override { return true; }
    bool IsPackageUpdateDownloaded(const Package&) override { return false; }
    void RemovePackage(const Package&) override {}
    void RemovePackageUpdate(const Package&) override {}
    // Looks up by name alone and ignores the two ids, so names must be unique across the packages.
    // A missing name gives nullopt, a found one a copy of its bytes.
    std::optional<Bytes> GetCvrResourceBytes(std::uint32_t, std::uint32_t,
                                             std::string_view name) const override {
        const auto found = Items.find(name);
        return found == Items.end() ? std::nullopt : std::optional(found->second);
    }
    // Bundle assets share the store with the resources, so one entry in Items answers both
    // interfaces.
    std::optional<Bytes> LoadBytes(const Package&, std::uint32_t, const std::string& name) override {
        return GetCvrResourceBytes(0, 0, name);
    }
    bool TryCheckResourcesExists(const Package&, std::uint32_t,
                                 std::map<std::string, bool>& resources) override {
        // Fills in the answer for each requested name. The return value stays true even when a
        // name is absent; the caller learns of that from the map, where "banner_texts" gets true
        // and an unknown name false.
        for (auto& [name, held] : resources) {
            held = Items.contains(name);
        }
        return true;
    }
    bool HasViewTemplate(const std::string&) const override { return true; }
    void UnloadUnusedAssets() override {}

    // Stores the JSON text as bytes, the form the lookups return; a second call with the same name
    // replaces the first entry.
    void PutJson(const std::string& name, const nlohmann::json& json) {
        const std::string text = json.dump();
        Items[name] = Bytes(text.begin(), text.end());
    }
};

// Names, ids and counts in here refer to one another and have to be changed together.
MemoryPackages FixtureEvent() {
    MemoryPackages packages;
    WaterSort::WaterSortSequenceDataModel sequence;
    for (std::uint32_t stage = 1; stage <= 5; ++stage) {
        // Gives {11, 1} to {15, 5}, one level per stage, so LastStage below is 5.
        sequence.Sequence.push_back({10 + stage, stage});
    }
    sequence.MovesPerFinish = 3;
    sequence.LastStage = 5;
    packages.Items["Sequence1"] = *WaterSort::WaterSortSerializer::Serialize(sequence);
    WaterSort::WaterSortLevelDataModel level;
    level.Id = 11;
    level.FlasksCapacity = 4;
    // Colours 1 and 2 appear four times each, the capacity of a flask, and the third flask is
    // empty. Three pours sort it: the top run of the first into the empty one, the top run of the
    // second onto the first, and the rest of the second onto the third.
    for (const auto& colors : std::vector<std::vector<std::uint32_t>>{{1, 1, 2, 2}, {2, 2, 1, 1}, {}}) {
        WaterSort::WaterSortLevelFlaskDataModel flask;
        flask.Colors.assign(colors.begin(), colors.end());
        // Derived from the colours, so the flag cannot disagree with them; FlasksCount below is
        // written by hand and has to match the three rows.
        flask.IsEmpty = colors.empty();
        level.Flasks.push_back(flask);
    }
    level.FlasksCount = 3;
    // The 11 in the name is the level's Id and the first entry of the sequence; levels 12 to 15
    // are listed there but not stored.
    packages.Items["Levels/Level11"] = *WaterSort::WaterSortSerializer::Serialize(level);
    // LocalizationsPath and ThemesPath name assets that are added further down; the other two
    // values have no item in the store.
    packages.PutJson("WaterSortEventBannerData.asset", {{"BannerPhonePath", "banner"},
                                                        {"BannerPhoneSettingsPath", "banner_settings"},
                                                        {"LocalizationsPath", "banner_texts"},
                                                        {"ThemesPath", "banner_themes"}});
    nlohmann::json bundle;
    for (const char* path :
         {"UiSceneSettingsPath", "ThemesPath", "SoundsPath", "TutorialsPath", "RewardsPath",
          "EventScreenScriptableDataPath", "EventScreenFlowerScriptableDataPath", "WinScreenWidgetPath",
          "WidgetDataPath", "PromoWidgetDataPath", "WalletWidgetDataPath", "MoreMovesPopupContentPath",
          "FinishContentLosePath", "AppIconScriptableDataPath"}) {
        // Naming a path after its own key keeps the values distinct. UiSceneSettingsPath,
        // ThemesPath and SoundsPath get an asset of that name below.
        bundle[path] = path;
    }
    packages.PutJson("WaterSortEventBundleData.asset", bundle);
    for (const char* asset : {"banner_texts", "banner_themes", "UiSceneSettingsPath", "ThemesPath",
                              "SoundsPath", "WaterSortLocalizationFiles_Full.asset"}) {
        // Stored as the two characters {}: present under their names and valid JSON, but without
        // content.
        packages.PutJson(asset, nlohmann::json::object());
    }
    return packages;
}

void BM_ValidateWaterSortEvent(benchmark::State& state) {
    MemoryPackages packages = FixtureEvent();
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventId = 7;
    config.Awards.push_back({5, 1});
    // The position matters: the loop hands element 0 to the banner validator, 1 to the resources,
    // 2 to the localization and 3 to the levels.
    config.Packages = {PackageOf(1, 1), PackageOf(2, 2), PackageOf(3, 3), PackageOf(4, 4)};
    const Core::Analytics::AnalyticsEventMeta meta("ws_7", 7, "watersort", "1.5.0");
    // Raised by the validators' callbacks, which capture it by reference, so it has to outlive
    // them.
    int passed = 0;
    for (auto _ : state) {
        bool valid = WaterSort::MasterConfigEventExt::ValidateWaterSort(&config);
        // The validators are made anew in each iteration, so their construction is measured along
        // with the checks.
        WaterSort::WaterSortValidatorBanner banner(config.Packages[0], packages, meta, false,
                                                   [&](const auto&) { ++passed; });
        WaterSort::WaterSortValidatorResources resources(config.Packages[1], packages, meta,
                                                         [&](const auto&) { ++passed; });
        WaterSort::WaterSortValidatorLocalization texts(config.Packages[2], packages, meta,
                                                        [&] { ++passed; });
        WaterSort::WaterSortValidatorLevels levels(
            config.Packages[3], packages, meta, [&](const auto&, bool, std::uint8_t) { ++passed; },
            [] { return std::uint8_t{1}; });
        banner.Validate();
        resources.Validate();
        texts.Validate();
        levels.Validate();
        valid = valid && levels.IsPackageValid();
        benchmark::DoNotOptimize(valid);
    }
    // Four callbacks per iteration are expected, 4,000 for 1,000 iterations, so a validator that
    // does not report back turns the run into an error instead of a fast result. The callbacks
    // must have run by the end of the loop.
    if (passed != 4 * static_cast<int>(state.iterations())) {
        state.SkipWithError("the fixture event did not pass");
    }
}
BENCHMARK(BM_ValidateWaterSortEvent);

void BM_SaveCommonData(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("tallyrun-ws-bench-" + std::to_string(::getpid()));
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
    Core::CommonEventBinaryFilesProvider files;
    files.Initialize("com.corvane.events.watersort");
    WaterSort::SubControllerCommonData data;
    data.Initialize(files);
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        Core::Records::MasterConfigEvent config;
        config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
        // A different id per pass gives each event a record of its own; GetMetaData is called for
        // adding that record, which is why its result is dropped.
        config.Meta->EventId = static_cast<std::uint32_t>(i + 1);
        config.Meta->AnalyticsId = "ws_event_" + std::to_string(i + 1);
        config.Packages = {PackageOf(1, 1), PackageOf(2, 2), PackageOf(3, 3), PackageOf(4, 4)};
        (void)data.GetMetaData(config);
    }
    // The records do not change in the loop, so the saves have the same content to write and their
    // times can be averaged.
    for (auto _ : state) {
        data.SaveCommon();
    }
    state.SetComplexityN(state.range(0));
    // The three sizes use the same folder name within one process, so removing it lets the next
    // one start without the files of this one.
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveCommonData)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

// One event's progress, saved at every pour: its checksum list and the
// backup of the version before come with it, at most twice the cost of the
// plain crash-safe write.
void BM_SaveEventProgress(benchmark::State& state) {
    // Declared first and so destroyed last, after the provider and the progress that work in it.
    const TempFolder folder{"tallyrun-ws-progress-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.Path().string());
    Core::CommonEventBinaryFilesProvider files;
    files.Initialize("com.corvane.events.watersort");
    WaterSort::WaterSortEventDataProvider progress(1, files);
    progress.Data.Currency = 20;
    progress.Data.CurrencyEarnedTotal = 20;
    for (auto _ : state) {
        // One unit moves from Currency to the spent total, 20 to 19 on the first pass, so
        // successive saves have different content to write.
        --progress.Data.Currency;
        ++progress.Data.CurrencySpentTotal;
        progress.Save();
    }
}
BENCHMARK(BM_SaveEventProgress)->Unit(benchmark::kMicrosecond);

} // namespace
