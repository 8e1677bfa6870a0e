// The coin bet's costs. Its one repeated cost is at each finished default
// game: the field clears appended to the history, the record encoded and
// queued for the writer (the disk write itself is the writer thread's and
// runs untimed). Then the bet's draw: price, target and prize from the
// history, as an offer makes them.
#include "base/Random.h"
#include "economy/extra_challenge/ExtraChallengeBetProviders.h"
#include "economy/extra_challenge/ExtraChallengeDataManager.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::DataSave;
using Bytes = std::vector<std::uint8_t>;

// The bet's record over the game's binary save stack in a fresh folder,
// removed afterwards.
struct BetStack {
    std::string Folder = (std::filesystem::temp_directory_path() / "tallyrun-bet-bench-XXXXXX").string();
    bool Made = ::mkdtemp(Folder.data()) != nullptr;
    std::shared_ptr<SaveWriteQueue> Queue = std::make_shared<SaveWriteQueue>();
    std::shared_ptr<BackupDataProvider<Bytes>> Provider = std::make_shared<BackupDataProvider<Bytes>>(
        std::make_shared<BinarySerializerTallyrun>(),
        std::make_shared<QueuedDiskOperations<Bytes>>(
            std::make_shared<DiskOperationsSafeDecorator<Bytes>>(
                std::make_shared<FileDiskOperationsBinary>(std::filesystem::path(Folder), nullptr)),
            Queue));
    ExtraChallenge::ExtraChallengeDataManager Data{Provider};

    ~BetStack() {
        Provider->ForceSave();
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
};

void GameFinishedRecordSave(benchmark::State& state) {
    BetStack stack;
    std::int32_t clears = 0;
    for (auto _ : state) {
        stack.Data.AddChallengeRecord(++clears % 9, 3);
    }
}
BENCHMARK(GameFinishedRecordSave)->Unit(benchmark::kMicrosecond);

void BetDraw(benchmark::State& state) {
    BetStack stack;
    for (const std::int32_t clears : {3, 5, 4}) {
        stack.Data.AddChallengeRecord(clears, 3);
    }
    Corvane::Base::Random random(7);
    for (auto _ : state) {
        const float mean = stack.Data.GetAverageCompletedStages();
        const std::int32_t price =
            ExtraChallenge::ExtraChallengeBetProviders::GetPrice(random, 120, 0.2f, 0.6f, 50);
        const std::int32_t target = ExtraChallenge::ExtraChallengeBetProviders::GetTarget(
            random, mean, stack.Data.GetCompletedStagesStdSqr(mean));
        benchmark::DoNotOptimize(
            ExtraChallenge::ExtraChallengeBetProviders::GetPrize(price, target, mean, 0.95f));
    }
}
BENCHMARK(BetDraw)->Unit(benchmark::kMicrosecond);

} // namespace
