// "ModuleData" is rewritten whole, through the crash-safe writer, at every
// stored day value and every month record created, so a save is what a
// level report costs the frame. Sizes: 4 months (a new player), 24 and 120
// (ten years of play). Cost should grow linearly with the months; target:
// 120 months under 1 ms, write included. The start-up's reading of them is
// measured at the same sizes.

#include "TempFolder.h"
#include "core/runtime/CTime.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace Corvane::Tallyrun::DailyChallenge;
using Corvane::Core::DateTime;

void FillMonths(DailyChallengeDataController& data, int months) {
    DailyChallengeModuleDataModel record;
    record.FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(DateTime(2015, 1, 1));
    DateTime month(2015, 1, 1);
    for (int i = 0; i < months; ++i, month = month.AddMonths(1)) {
        const std::uint32_t key = DateTimeExtensions::ToUnixTimestamp(month);
        record.Months.Add(key, {key, i % 3 == 0, i % 2 == 0,
                                Corvane::Serialization::Array<float>(
                                    static_cast<std::size_t>(DateTimeExtensions::DaysInMonth(month)), 0.5f)});
    }
    data.SetData(std::move(record));
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->ArgName("months")->Arg(4)->Arg(24)->Arg(120);
}

void BM_SaveModuleData(benchmark::State& state) {
    const TempFolder folder{"tallyrun-dc-bench"};
    const DailyChallengeSettings settings;
    DailyChallengeDataProvider provider(folder.Path() / "com.corvane.dailychallenge");
    DailyChallengeDataController data(settings, provider);
    FillMonths(data, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        data.SaveModuleData();
    }
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(folder.Path() / "com.corvane.dailychallenge" / "ModuleData"));
}
BENCHMARK(BM_SaveModuleData)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// The encoding alone, the part of a save that grows with the months.
void BM_EncodeModuleData(benchmark::State& state) {
    const DailyChallengeSettings settings;
    DailyChallengeDataProvider provider(std::filesystem::path("unused"));
    DailyChallengeDataController data(settings, provider);
    FillMonths(data, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto bytes = DailyChallengeSerializer().TrySerialize(data.Data());
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeModuleData)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// The month-dependent part of the root's start-up, synchronous on the first
// frame: the three files read and checked, then the calendar's months built.
// Target: 24 months under 5 ms; cost should grow linearly with the months.
void BM_StartUpInitialize(benchmark::State& state) {
    const TempFolder folder{"tallyrun-dc-bench"};
    const DailyChallengeSettings settings;
    const std::filesystem::path module = folder.Path() / "com.corvane.dailychallenge";
    // Today in the last stored month, so the start adds no month of its own.
    Corvane::Core::LocalTimeZone::SetFixedOffset(Corvane::Core::TimeSpan());
    Corvane::Core::CTime::SetUtcNow(DateTime(2015, 1, 15).AddMonths(static_cast<int>(state.range(0)) - 1));
    {
        DailyChallengeDataProvider provider(module);
        DailyChallengeDataController data(settings, provider);
        FillMonths(data, static_cast<int>(state.range(0)));
        data.SaveModuleData();
    }
    for (auto _ : state) {
        DailyChallengeDataProvider provider(module);
        DailyChallengeDataController data(settings, provider);
        data.Initialize();
        DailyChallengeCalendarDataController calendar;
        calendar.Initialize(data);
        benchmark::DoNotOptimize(calendar);
    }
}
BENCHMARK(BM_StartUpInitialize)->Apply(Sizes)->Unit(benchmark::kMillisecond);

} // namespace
