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

// Takes finished events and only counts their bytes, so the figures are the
// sender's reads of the records and the builder's cost.
class CountingAnalytics final : public IAnalytics {
public:
    void SetCommonParam(std::string_view, std::string_view) override {}
    void RemoveCommonParam(std::string_view) override {}
    void SendEvent(std::string_view, std::string_view json, bool) override { Bytes += json.size(); }
    void BeginEvent(std::string& buffer, std::string_view) override { buffer.push_back('{'); }
    void CompleteBuilder(std::string& buffer) override { buffer.push_back('}'); }
    void LogToFirebase(std::string_view) override {}
    void SetFirebaseCustomValue(std::string_view, std::string_view) override {}
    std::size_t Bytes = 0;
};

// "g_game_finish" (34 parameters read from the running game's records), then
// the saved counters and the milestones, as at every game end.
void BM_GameFinishBuiltAndSent(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("tallyrun-game-analytics-bench-" + std::to_string(::getpid()));
    {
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
        GameAnalyticsSender sender(std::move(services));
        for (auto _ : state) {
            sender.SendGameFinish(GameFinishStatus::level_completed, 0, true);
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["bytes_per_event"] =
            static_cast<double>(sink->Bytes) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
        CorvaneAnalytics::SetPool(previous);
        game.FlushSaves();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameFinishBuiltAndSent)->UseRealTime();

} // namespace
