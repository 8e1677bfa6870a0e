// What the Me list's factory costs at each opening of the Me window: it
// rewrites every entry's conditions and actions, so it grows with the
// entries (the shipped 14, and 60).

#include "core/runtime/Runtime.h"
#include "engine/HeadlessHarness.h"
#include "menus/me/MeSettingsFactory.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Corvane;
using namespace Corvane::Tallyrun::ModulesImplementation;

namespace {

void MeSettingsFactoryCreate(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const Core::InstalledRuntime run;
    Engine::HeadlessHarness harness;
    std::string list =
        R"({"Templates": [{"Type": 3, "ContentPhone": "a", "ContentTablet": "b"}], "Elements": [)";
    for (int i = 0; i < entries; ++i) {
        list += (i ? ", " : "") + std::string(R"({"Type": )") + std::to_string(i % 11) +
                R"(, "Settings": {"LocalizationKeyTitle": "me_entry", "GroupId": 1, "GroupOrder": )" +
                std::to_string(i) + "}}";
    }
    list += "]}";
    auto read = ReadMeSettings(list);
    if (!read) {
        state.SkipWithError(read.Error().message.c_str());
        return;
    }
    MeSettingsFactory factory(std::move(read).Value(), {});
    for (auto _ : state) {
        benchmark::DoNotOptimize(factory.Create(nullptr));
    }
    state.SetComplexityN(entries);
}

} // namespace

BENCHMARK(MeSettingsFactoryCreate)->Arg(14)->Arg(60)->Unit(benchmark::kMicrosecond)->Complexity();
