// Each request asks the store for the games to send, and each answered one
// rewrites "saved_game_results": with 100, 1,000 and 10,000 saved games of
// which 100 are in a request. Both should grow linearly in saved games;
// 10,000 should take well under 10 ms.

#include "core/utils/ApplicationUtils.h"
#include "storage/store/LocalStorage.h"
#include "tournaments/backend/SavedGamesProvider.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::Tournaments;

// Prepares storage in a temporary folder, fills the saved games and marks up to 100 of them as
// pending. The folder name carries the count, so the different sizes do not share files.
struct Store {
    explicit Store(std::int64_t games) {
        folder =
            std::filesystem::temp_directory_path() / ("tallyrun-saved-games-bench-" + std::to_string(games));
        std::filesystem::create_directories(folder);
        Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = folder.string();
        storage = std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
        paths = std::make_unique<TournamentsPaths>(*storage);
        wrapper = paths->Wrapper<TournamentsSavedGameResultsDataWrapper>();
        // A reference into the wrapper's own data, so the games added below are what the provider
        // and the serializer see. The constructor itself does not call Write.
        auto& list = wrapper->Data()->GameResults;
        for (std::int64_t i = 0; i < games; ++i) {
            auto result = std::make_shared<SavedGameInfoData>();
            result->HasServerTimeStamp = true;
            // For i = 5001 the values are 1700005001 and 1, as the second wraps at 5,000. Owners
            // alternate between two users, which gives the per-user grouping two groups.
            result->GameInfo = std::make_shared<TournamentsRequestGameData>(
                TournamentsRequestGameData{1700000000 + i, static_cast<std::int32_t>(i % 5000)});
            list.push_back({i + 1, i % 2 == 0 ? "user-a" : "user-b", result});
        }
        clock.UpdateTimeStamp(1700000000);
        provider = std::make_unique<SavedGamesProvider>(wrapper, clock);
        TournamentsSavedGameResultsData pending;
        // The bound on games guards smaller stores. With 100 games each one becomes pending; with
        // 1,000, 900 are left outside the request.
        for (std::int64_t i = 0; i < 100 && i < games; ++i) {
            pending.GameResults.push_back(list[static_cast<std::size_t>(i)]);
        }
        provider->AppToPending(pending);
    }
    ~Store() {
        // Released by hand, users before what they use, because members would otherwise be
        // destroyed only after this body, when the folder has already been removed.
        provider.reset();
        wrapper.reset();
        paths.reset();
        storage.reset();
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::unique_ptr<LocalDataStorage::LocalStorage> storage;
    std::unique_ptr<TournamentsPaths> paths;
    std::shared_ptr<TournamentsSavedGameResultsDataWrapper> wrapper;
    // Declared before the provider that is built with it, so it is destroyed after it.
    TimeStampController clock;
    std::unique_ptr<SavedGamesProvider> provider;
};

void BM_GamesToSendPerUser(benchmark::State& state) {
    // Building and tearing down the store fall outside the loop, so only the query is timed.
    Store store(state.range(0));
    for (auto _ : state) {
        auto perUser = store.provider->GetGameResultsToSendPerUser();
        benchmark::DoNotOptimize(perUser);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GamesToSendPerUser)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RewriteSavedGames(benchmark::State& state) {
    Store store(state.range(0));
    for (auto _ : state) {
        // Produces the bytes in memory and writes no file, so disk speed does not affect the
        // result.
        auto bytes = TournamentsSerializerFacade::Serialize(*store.wrapper->Data());
        benchmark::DoNotOptimize(bytes.data());
    }
    // An item is one saved game, not one pass: 10 passes over 1,000 games count as 10,000, so
    // linear cost shows as a steady item rate.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RewriteSavedGames)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
