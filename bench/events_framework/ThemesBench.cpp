// The events' colour lookups as a theme change repaints every themed
// element: 1, 20 and 200 events, each with its own provider read from a
// package's themes JSON, eight themed elements per event asking for their
// colour event-wide with both fallbacks. The change tells every provider
// (linear in the events); a lookup is two map finds, so the cost per
// element should stay flat as the events grow.

#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Core;

constexpr int ElementsPerEvent = 8;

std::string ThemesText() {
    std::string colors;
    for (int i = 0; i < ElementsPerEvent; ++i)
        colors += std::string(i ? "," : "") + "\"key_" + std::to_string(i) + "\": \"#20406080\"";
    const std::string setting = "{\"Setting\": \"ev\", \"Colors\": {" + colors + "}}";
    return "{\"Themes\": [{\"Key\": \"Light\", \"IsDefault\": true, \"Setting\": " + setting +
           "}, {\"Key\": \"Dark\", \"Setting\": " + setting + "}]}";
}

void BM_ThemeChangeRepaintsEveryElement(benchmark::State& state) {
    const auto events = static_cast<std::uint32_t>(state.range(0));
    SubControllerThemes themes;
    const std::string text = ThemesText();
    for (std::uint32_t id = 1; id <= events; ++id)
        themes.AddThemesProvider(111 + id % 6, id, EventThemesJson::ReadSimple({}, text, "bench"));
    std::vector<std::string> keys;
    for (int i = 0; i < ElementsPerEvent; ++i)
        keys.push_back("key_" + std::to_string(i));

    for (auto _ : state) {
        themes.OnAppThemeChanged();
        float sum = 0;
        for (std::uint32_t id = 1; id <= events; ++id)
            for (const auto& key : keys)
                sum += themes.GetColor(111 + id % 6, id, key, true, true)
                           .value_or(Corvane::Engine::Color::clear())
                           .r;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * events * ElementsPerEvent);
    state.counters["elements"] = static_cast<double>(events * ElementsPerEvent);
}
BENCHMARK(BM_ThemeChangeRepaintsEveryElement)->Arg(1)->Arg(20)->Arg(200);

} // namespace
