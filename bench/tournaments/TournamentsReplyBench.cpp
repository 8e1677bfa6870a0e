// Every server reply is decoded, validated and stored at once (its bytes
// re-encoded for "tournaments_response"), so that is the cost of one reply:
// a tournament with 50, 500 and 5,000 leaderboard rows. Cost should grow
// linearly in rows; 5,000 rows should take well under 5 ms.

#include "tournaments/data/TournamentsSerializerFacade.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Tournaments;

std::vector<std::uint8_t> ReplyWith(std::int64_t rows) {
    TournamentsResponseTournamentData tournament;
    tournament.Uuid = "5f0c2a4e-tournament";
    tournament.Status = "active";
    TournamentsResponseTournamentInfoData info;
    info.Name = "Weekly cup";
    info.Cgas = "tn_weekly";
    info.StartTime = 1700000000;
    info.EndTime = 1700600000;
    info.Trophies.push_back({77, "total_score", "gold", 1});
    info.Trophies.push_back({78, "total_score", "silver", 3});
    tournament.SetInfo(&info);
    for (std::int64_t i = 0; i < rows; ++i) {
        const auto score = static_cast<std::int32_t>(rows - i);
        tournament.Scores.push_back({"player number " + std::to_string(i), i == rows / 2, score,
                                     1700000000 + i, score * 4, 1700000000 + i,
                                     static_cast<std::uint32_t>(i % 40)});
    }
    TournamentsResponseData reply;
    reply.SetTournament(&tournament);
    return TournamentsSerializerFacade::Serialize(reply);
}

void BM_DecodeValidateStoreReply(benchmark::State& state) {
    const std::vector<std::uint8_t> body = ReplyWith(state.range(0));
    for (auto _ : state) {
        auto read = TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(body);
        const bool valid = read && *read && (*read)->Tournament()->IsValid();
        auto stored = TournamentsSerializerFacade::Serialize(**read);
        benchmark::DoNotOptimize(valid);
        benchmark::DoNotOptimize(stored.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_DecodeValidateStoreReply)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
