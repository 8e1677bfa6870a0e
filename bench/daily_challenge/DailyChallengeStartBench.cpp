// The tap-to-game path of a daily day, up to the game data the session
// prepares: the month pack's asset read with the whole pack's CRC-32 check,
// the JSON of its 31-level list, the day's level and its DcGameData. Packs
// of 1 and 20 MiB: cost should grow linearly with the pack (the CRC), the
// list's share staying constant.

#include "TempFolder.h"
#include "core/api/NoGameErrors.h"
#include "core/data/CrcCalculator.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/cache/DailyChallengeResourcesProvider.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/game/DcLevels.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::DailyChallenge;
using Corvane::Core::DateTime;

// Writes the list by hand as JSON, with ids from "03.01" to "03.31". Each level has three stages,
// of which only the first carries a seed.
std::string MonthList() {
    std::string list = R"({"Levels":[)";
    for (int day = 1; day <= 31; ++day) {
        // The first operand is made a std::string because two character literals cannot be added.
        // Days below 10 get a leading zero, so day 7 becomes "03.07"; the raw string after the
        // number starts with the quote that closes the id.
        list += std::string(day > 1 ? "," : "") + R"({"id":"03.)" + (day < 10 ? "0" : "") +
                std::to_string(day) +
                R"(","score":1200,"stages":[{"seed":"1A2B3C4D323","adds":3},{"adds":2},{"adds":2}]})";
    }
    return list + "]}";
}

void TapToGame(benchmark::State& state) {
    TempFolder folder{"tallyrun-dc-bench"};
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory((folder.Path() / "persistent").string());
    const DailyChallengeSettings settings;
    DailyChallengeDataProvider provider;
    DailyChallengeDataController data(settings, provider);
    data.Initialize();
    DailyChallengeCacheManager cache(data);
    DailyChallengeResourcesProvider resources(data, cache);
    Corvane::Platform::NoGameErrors errors;

    Corvane::CVR::CvrPackageWriter writer(false);
    const std::string list = MonthList();
    // Stored under the month of the day requested below. GetGameData receives only the day, so
    // this name has to match the one it looks for.
    writer.AddResource(Corvane::CVR::HashValue::Hash("2024-03"),
                       std::vector<std::uint8_t>(list.begin(), list.end()));
    // Only this part changes with the argument; 20 gives 20,971,520 bytes. The list keeps its
    // size.
    writer.AddResource(Corvane::CVR::HashValue::Hash("filler"),
                       std::vector<std::uint8_t>(static_cast<std::size_t>(state.range(0)) << 20, 0x5A));
    const std::vector<std::uint8_t> pack = writer.Build();
    const std::uint32_t month = DateTimeExtensions::ToUnixTimestamp(DateTime(2024, 3, 1));
    // The CRC covers the finished pack, so it can only be taken after Build. A value from other
    // bytes would fail the check made at each read.
    const DailyChallengeBackendFileModel file{3, "/packs/3",
                                              Corvane::DataManagement::CrcCalculator::GetCrc(pack), 1};
    cache.SaveFile(pack, file);
    const DailyChallengeBackendContentModel content{month, 3, 3, 1};
    cache.AddContentToCached(content);
    // The response object must exist before records are added. It gets the same two records as the
    // cache, so both describe one pack.
    data.BackendData().Response = std::make_shared<DailyChallengeBackendResponseModel>();
    data.BackendData().Response->Content.push_back(content);
    data.BackendData().Response->Files.push_back(file);

    const DateTime day(2024, 3, 7);
    for (auto _ : state) {
        auto game = DcLevels::GetGameData({resources, data, errors, false}, day, 0.4f,
                                          PlayClickSource::calendar, nullptr);
        // Without this test, a lookup that failed early would be timed as a very fast start.
        if (!game) {
            state.SkipWithError("no game data");
            break;
        }
        benchmark::DoNotOptimize(game);
    }
    // Counts the full pack for each iteration, not just the list, because the CRC check reads all
    // of it.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(pack.size()));
}
// The gap between the two results is the cost of 19 MiB more of pack, which separates the CRC's
// share from the constant one.
BENCHMARK(TapToGame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
