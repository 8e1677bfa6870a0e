/*
 * Times sending one finished-game event from a headless game that has been prepared but not
 * played. The sender reads its parameters from the game's own services, while a process-wide
 * analytics pool, swapped in before the loop, holds the sink whose byte total is read at the end.
 * The former pool goes back once timing is over.
 */
#include "CountingAnalytics.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "platform/game_analytics/GameAnalyticsSender.h"
#include "session/headless/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane;
using namespace Corvane::Platform;

using Bench::CountingAnalytics;

// "g_game_finish" (34 parameters read from the running game's records), then
// the saved counters and the milestones, as at every game end.
void BM_GameFinishBuiltAndSent(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tallyrun-game-analytics-bench-" + std::to_string(::getpid()));
    {
        // The inner block bounds the game's lifetime: game, sender and sink are destroyed before
        // the folder below is deleted.
        Tallyrun::Gameplay::Headless::HeadlessGame game(folder);
        game.PrepareDefaultGame("00000000323");
        const auto sink = std::make_shared<CountingAnalytics>();
        const auto previous = CorvaneAnalytics::SetPool(std::make_shared<EventsPool>(sink));
        const auto& s = game.Services();
        GameAnalyticsSender::Services services;
        services.DataProvider = game.RecordsProvider();
        services.GameProfile = s.GameProfileManager;
        services.Stages = s.StagesDataManager;
        services.Times = s.GameTimeManager;
        services.UserProfile = s.UserProfileManager;
        services.Matches = s.MatchesAnalyticsManager;
        services.GameModel = s.GameModelManager;
        // The services are moved into the sender, so each field has to be set before this line.
        GameAnalyticsSender sender(std::move(services));
        for (auto _ : state) {
            sender.SendGameFinish(GameFinishStatus::level_completed, 0, true);
        }
        state.SetItemsProcessed(state.iterations());
        // The floor of 1 keeps the divisor above zero; 6,000 bytes over 10 iterations would report
        // 600.
        state.counters["bytes_per_event"] =
            static_cast<double>(sink->Bytes) /
            static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
        CorvaneAnalytics::SetPool(previous);
        game.FlushSaves();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameFinishBuiltAndSent)->UseRealTime();

} // namespace
