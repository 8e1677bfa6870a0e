// A day's level list is read from its month pack with the whole pack's
// CRC-32 checked first, so a read costs one full read of the pack plus the
// one asset. Packs of 1, 5 and 20 MiB: cost should grow linearly with the
// pack; target: 20 MiB under 20 ms with a warm file cache.

#include "TempFolder.h"
#include "core/data/CrcCalculator.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/cache/DailyChallengeResourcesProvider.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::DailyChallenge;
using Corvane::Core::DateTime;

void AssetRead(benchmark::State& state) {
    TempFolder folder{"tallyrun-dc-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory((folder.Path() / "persistent").string());
    const DailyChallengeSettings settings;
    DailyChallengeDataProvider provider;
    DailyChallengeDataController data(settings, provider);
    data.Initialize();
    DailyChallengeCacheManager cache(data);
    DailyChallengeResourcesProvider resources(data, cache);

    Corvane::CVR::CvrPackageWriter writer(false);
    const std::string list =
        R"({"Levels":[{"id":"03.07","score":500,"stages":[{"seed":"1A2B3C4D323","adds":3}]}]})";
    writer.AddResource(Corvane::CVR::HashValue::Hash("2024-03"),
                       std::vector<std::uint8_t>(list.begin(), list.end()));
    const std::vector<std::uint8_t> filler(static_cast<std::size_t>(state.range(0)) << 20, 0x5A);
    writer.AddResource(Corvane::CVR::HashValue::Hash("filler"), filler);
    const std::vector<std::uint8_t> pack = writer.Build();
    const std::uint32_t month = DateTimeExtensions::ToUnixTimestamp(DateTime(2024, 3, 1));
    cache.SaveFile(pack, {3, "/packs/3", Corvane::DataManagement::CrcCalculator::GetCrc(pack), 1});
    cache.AddContentToCached({month, 3, 3, 1});

    const DateTime day(2024, 3, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(resources.GetResourceString(day, "2024-03"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(pack.size()));
}
BENCHMARK(AssetRead)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
