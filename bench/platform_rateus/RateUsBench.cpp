#include "core/utils/ApplicationUtils.h"
#include "fakes/DiscardingDataProvider.h"
#include "platform/rateus/INativeRateUsProvider.h"
#include "platform/rateus/RateUsDataWrapper.h"
#include "platform/rateus/RateUsLogicController.h"
#include "session/api/platform/NoRemoteConfig.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane;
using namespace Corvane::Platform;

// A device with no crash or ANR.
class QuietDevice final : public INativeRateUsProvider {
public:
    Core::TimeSpan GetLastAnrDateTime() override { return {}; }
    Core::TimeSpan GetLastCrashDateTime() override { return {}; }
    void ShowRateDialog(std::int32_t) override {}
    bool OpenAppInPlayStore() override { return true; }
};

// One due decision as the win screen's advert gate asks it: the remote keys
// read over the defaults and the record written once through the crash-safe
// writer (a game end adds its event's evaluation and write, so costs two).
// The range is the number of earlier levels counted, the record's list size.
void BM_NeedShowRateUs(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("tallyrun-rateus-bench-" + std::to_string(::getpid()));
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
    LocalDataStorage::LocalStorageEnvironment environment;
    environment.PersistentDataPath = folder.string();
    LocalDataStorage::LocalStorage store(LocalDataStorage::LocalStorageConfig::Create(2),
                                         std::move(environment));
    RateUsConfig config;
    config.Impressions = {5, 15};
    config.Interval = 20;
    config.PrevLevelCounted = static_cast<std::int32_t>(state.range(0));
    RateUsLogicController logic(std::make_shared<Fakes::DiscardingDataProvider>(),
                                std::make_shared<NoRemoteConfig>(), std::make_shared<QuietDevice>(), config,
                                RateUsDataWrapper::Create(store));
    for (auto _ : state) {
        benchmark::DoNotOptimize(logic.NeedShowRateUs().Result);
        logic.ClearCachedResponse();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NeedShowRateUs)->Arg(2)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
