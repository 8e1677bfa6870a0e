// One level completion of a postcard event whose progress holds 9, 225 and
// 3,375 entries (the cell is found by a linear search; it should stay under
// 1 ms at 3,375), with its background writes of the progress file queued,
// and the same completion with those writes waited for.

#include "BenchFolder.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "events/postcard/module/PostcardSavedData.h"
#include "events/postcard/progress/PostcardEventProgressController.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace Corvane::Tallyrun::Events::Postcard;
using namespace Corvane::Tallyrun::Events;
using Bench::BenchFolder;

// Claims are ignored, ids are 0 and there are no avatars, so a completion pays only for the
// progress work and its saving.
class NoGrants final : public IPostcardProgressGrants {
public:
    void ClaimReward(const Core::EventsReward&) override {}
    std::uint32_t AwardIdOf(std::uint32_t) const override { return 0; }
    void ClaimAward(std::uint32_t) override {}
    std::uint32_t AvatarIdOf(std::uint32_t) const override { return 0; }
    void ClaimAvatar(std::uint32_t) override {}
    bool IsAvatars() const override { return false; }
};

class BenchEvent final : public IPostcardEventParts {
public:
    // The same id has to be used for the event's data provider in Completion.
    std::uint32_t EventId() const override { return 1; }
    const PostcardEventMetaData& Meta() const override { return _meta; }
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analytics; }
    std::uint8_t Segment() const override { return 0; }
    // Matches the single stage that Completion puts into the balance.
    std::uint32_t StagesCount() const override { return 1; }
    PostcardGeneralState GeneralState() const override { return PostcardGeneralState::Active; }
    PostcardProgressFigures Progress() const override { return {}; }
    PostcardPackagesState Packages() const override { return {}; }
    bool IsCanShowBanner() const override { return true; }
    std::string BannerViewPath() const override { return {}; }
    void SetBanner(const std::string&) override {}
    void SetBundle(const PostcardEventBundleData&) override {}
    void SetBalance(const PostcardEventBalanceData&, bool, std::uint8_t) override {}
    void TryLaunch() override {}
    void UnregisterAll() override {}

private:
    PostcardEventMetaData _meta;
    Core::Analytics::AnalyticsEventMeta _analytics{"pc_1", 1, "postcard", "1.4.2"};
};

// Both benchmarks share this body; the flag only decides whether waiting for the writes falls
// inside the timed part.
void Completion(benchmark::State& state, bool waitForWrite) {
    // Made first, so the persistent folder is set before the storage is created and removed only
    // after everything below is gone.
    BenchFolder folder;
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    Corvane::Base::Event<Corvane::Platform::VaneSessionState> sessions;
    PostcardSavedData saved(storage, sessions);
    BenchEvent ev;
    NoGrants grants;
    // The provider belongs to the saved data, which must therefore outlive the progress
    // controller.
    PostcardEventDataProvider& provider = saved.EventProvider(1);
    PostcardEventProgressController progress(ev, provider, grants);

    const auto entries = static_cast<std::uint32_t>(state.range(0));
    PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<PostcardEventBalanceMeta>();
    balance.Stages.resize(1);
    for (std::uint32_t i = 0; i < entries; ++i) {
        balance.Stages[0].Levels.push_back({"cell_" + std::to_string(i), 1, 0, 0});
    }
    progress.ApplyBalance(balance, false);
    // The requests are dropped; the calls are made for what they leave in the progress, whose last
    // entry is reset in each round below.
    for (std::uint32_t i = 0; i < entries; ++i) {
        (void)progress.GetPlayRequest(i, 0, i);
    }
    // The last cell is the longest way for a linear search: cell_3374 of 3,375. At least one entry
    // is needed, as the unsigned subtraction would wrap at zero.
    const std::string last = "cell_" + std::to_string(entries - 1);
    auto& record = progress.Data();
    // The file's queue is waited for first and the main thread drained second, so that work posted
    // there by the finished writes is run as well.
    const auto settle = [&] {
        storage.IO()->WaitQueueSync(provider.Path());
        while (Corvane::Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Corvane::Core::GamehostMainThreadDispatcher::Drain();
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        settle(); // the previous round's writes, untimed
        // Puts the last cell and the counters back to where they were before completion. Without
        // this, later rounds would start from the state the first one left and measure a different
        // path.
        record.LevelsProgress.back().SetState(PostcardLevelState::Played);
        record.CurrentStageCompletedCounter = 0;
        record.CompletedLevelGlobalCounter = 0;
        record.HasUnwatchedStep = false;
        // The request is built while the clock is stopped, so its string copy is not timed.
        EventPlayRequest request;
        request.LevelId = last;
        state.ResumeTiming();
        progress.LevelCompleted(request, 10);
        if (waitForWrite) {
            settle();
        }
    }
    // The last round's writes may still be queued when the loop ends, and they must finish before
    // the folder is removed.
    settle();
    state.counters["entries"] = static_cast<double>(entries);
}

void BM_LevelCompleted(benchmark::State& state) {
    Completion(state, false);
}
void BM_LevelCompletedWritten(benchmark::State& state) {
    Completion(state, true);
}
// The untimed wait for each round's writes costs far more than the timed
// completion, and the iteration count follows the timed part only: a short
// minimum time keeps a run to seconds.
BENCHMARK(BM_LevelCompleted)->Arg(9)->Arg(225)->Arg(3375)->MinTime(0.02)->Unit(benchmark::kMicrosecond);
// Here the timed part includes the wait, so fewer rounds are needed to reach the same minimum
// time.
BENCHMARK(BM_LevelCompletedWritten)
    ->Arg(9)
    ->Arg(225)
    ->Arg(3375)
    ->MinTime(0.02)
    ->Unit(benchmark::kMicrosecond);

} // namespace
