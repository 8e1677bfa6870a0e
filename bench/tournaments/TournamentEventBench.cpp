// Every applied reply rebuilds and re-sorts both boards of the current
// tournament and the player's rows: a reply of 500 and 5,000 rows where many
// players share a score (ten scores in all), so the time order decides most
// places. Cost should grow as n log n in rows; 5,000 rows under 5 ms.

#include "core/utils/ApplicationUtils.h"
#include "storage/store/LocalStorage.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::Tournaments;

TournamentsResponseTournamentData Reply(std::int64_t rows) {
    const std::int64_t now = Optimize::UtcNowUnixSeconds();
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = "bench";
    TournamentsResponseTournamentInfoData info;
    info.Name = "Bench cup";
    info.StartTime = now - 3600;
    info.EndTime = now + 86400;
    info.HasTotalScore = true;
    info.HasMaxScore = true;
    tournament.SetInfo(&info);
    for (std::int64_t i = 0; i < rows; ++i) {
        TournamentsResponseTournamentLeaderboardData row;
        row.U = "player " + std::to_string(i);
        row.P = i == rows / 2;
        row.Ts = static_cast<std::int32_t>((i * 7919) % 10) * 100;
        row.Tt = now - (i * 104729) % 3600;
        row.Ms = static_cast<std::int32_t>((i * 31) % 10) * 10;
        row.Mt = row.Tt;
        tournament.Scores.push_back(std::move(row));
    }
    return tournament;
}

void ApplyReply(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "tallyrun-tournament-event-bench";
    std::filesystem::create_directories(folder);
    Utils::ApplicationUtils::SetPersistentDirectory(folder.string());
    LocalDataStorage::LocalStorageEnvironment environment;
    environment.PersistentDataPath = folder.string();
    LocalDataStorage::LocalStorage storage(LocalDataStorage::LocalStorageConfig::Create(1),
                                           std::move(environment));
    TournamentsPaths paths(storage);
    TimeStampController clock;
    const auto tournament = Reply(state.range(0));
    TournamentsResponseData reply;
    reply.SetTournament(&tournament);
    Events::TournamentEventServices services;
    services.Paths = &paths;
    services.Clock = &clock;
    Events::TournamentEvent event(reply, services);
    for (auto _ : state) {
        event.UpdateWithResponse(&tournament, true);
        benchmark::DoNotOptimize(event.GetPlayerRank(0));
    }
    state.SetComplexityN(state.range(0));
    event.OnDestroyed();
    // A background write may still be ending: what is left goes next run.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(ApplyReply)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);

} // namespace
