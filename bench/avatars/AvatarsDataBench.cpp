// "ModuleData" is encoded on the main thread after every change (the write
// itself goes to the save queue's worker), so its encoding is what a change
// costs a frame; decoding runs once at start. Sizes: 100 and 1,000 basic
// avatars with 1,000 and 10,000 cached ids each, and the 200 / 10,000 case
// the target is set for (under 2 ms, an eighth of a 60 fps frame). Cost
// should grow linearly with both.

#include "avatars/protocol/AvatarsDataModel.h"
#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using namespace Corvane::Avatars;
using Container = Corvane::Serialization::GeneratedContainer<AvatarsDataModel>;

AvatarsDataModel StateWith(std::int64_t models, std::int64_t ids) {
    AvatarsDataModel data;
    data.Version = "1.1.5";
    data.UserAvatarId = 3;
    for (std::int64_t i = 0; i < models; ++i) {
        AvatarBasicModel basic;
        basic.Id = static_cast<std::uint32_t>(i + 1);
        basic.Type = AvatarType::Basic;
        basic.ReceivedTimestamp = 1700000000;
        basic.Progress.Add(0, AvatarBasicModelProgress{500, 500, 500});
        data.BasicModels.push_back(basic);
        AvatarsBasicSyncModel sync;
        sync.Id = basic.Id;
        sync.IsUnlocked = true;
        sync.Progress.Add(0, 500);
        data.BasicSyncModels.push_back(sync);
    }
    for (std::int64_t i = 0; i < ids; ++i) {
        data.CachedSpecialIds.push_back(static_cast<std::uint32_t>(1000 + i));
        data.CachedGeneralIds.push_back(static_cast<std::uint32_t>(900000 + i));
    }
    data.BasicCatalogEtag = "\"a1b2c3\"";
    return data;
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"models", "ids"});
    bench->Args({100, 1000})->Args({100, 10000})->Args({200, 10000})->Args({1000, 1000})->Args({1000, 10000});
}

void BM_EncodeModuleData(benchmark::State& state) {
    const AvatarsDataModel data = StateWith(state.range(0), state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = Container::SerializeContainer(data);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeModuleData)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_DecodeModuleData(benchmark::State& state) {
    const auto encoded = Container::SerializeContainer(StateWith(state.range(0), state.range(1)));
    for (auto _ : state) {
        auto read = Container::DeserializeContainerSafe(encoded);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_DecodeModuleData)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

} // namespace
