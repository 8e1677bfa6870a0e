// What one level result costs on disk: the progress record, then the common
// record holding N cached events (1, 10, 100), each written whole through the
// crash-safe writer, in a temporary data folder. The common record grows
// with N (about 100 bytes per event), so the cost grows with it on top of the
// fixed cost of two file replacements. Target: under 5 ms per write.

#include "core/utils/ApplicationUtils.h"
#include "events/croco_quest/module/SubControllerCommonData.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace Croco = Corvane::Tallyrun::Events::CrocoQuest;
namespace Records = Corvane::Tallyrun::Events::Core::Records;
namespace fs = std::filesystem;

// A fresh data folder for one run, removed at its end.
class DataFolder {
public:
    DataFolder() : _path(fs::temp_directory_path() / ("croco_saves_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(_path);
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory(_path.string());
    }
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    fs::path _path;
};

Records::MasterConfigEvent ConfigOf(std::uint32_t eventId) {
    Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Records::MasterConfigEventMeta>();
    config.Meta->EventId = eventId;
    config.Meta->AnalyticsId = "croco_" + std::to_string(eventId);
    config.Packages = {{1, 10, 1000, 2048, "banner/10.cvr", 1},
                       {2, 11, 1000, 4096, "resources/11.cvr", 2},
                       {3, 12, 1000, 512, "localization/12.cvr", 3},
                       {4, 14, 1000, 1024, "levels/14.cvr", 4}};
    return config;
}

void BM_SaveOneLevelResult(benchmark::State& state) {
    const DataFolder folder;
    Corvane::Tallyrun::Events::Core::CommonEventBinaryFilesProvider files;
    files.Initialize(std::string(Croco::Constants::Module::Directory));
    Croco::SubControllerCommonData data;
    data.Initialize(files);
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        data.GetMetaData(ConfigOf(7000 + static_cast<std::uint32_t>(i)));
    }
    Croco::CrocoQuestEventDataProvider progress(7000, files);
    progress.Data.GameplayData->LevelsTotal = 10;
    for (std::uint32_t key = 1; key <= 10; ++key) {
        progress.Data.ProgressActual->EnemiesAlive.Add(key, std::string(1, static_cast<char>('A' + key)));
    }
    std::uint32_t levels = 0;
    for (auto _ : state) {
        progress.Data.ProgressDiff->LevelsFinished = 1;
        progress.Data.ProgressActual->LevelsFinished = ++levels % 10;
        progress.Save();
        data.CommonData().Data.CachedEvents.front()->Flags ^= 1U;
        data.SaveCommon();
    }
    state.SetItemsProcessed(state.iterations() * 2); // writes
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveOneLevelResult)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
