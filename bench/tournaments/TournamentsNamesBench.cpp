// A leaderboard frame's names and countdowns: eleven rows of 30-character
// names cut to their label (one font request and one metric lookup a
// character; target under 0.5 ms a frame), and five countdown texts a
// frame. Both should grow linearly with the rows and timers.

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/files/LocalizationTextFileUtils.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/ui/TournamentsTextUtils.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::Tournaments;

// Cuts every name once per iteration against one label, so an iteration stands for a whole list of
// rows. The label sits on a scene object and is set up once, before the timed loop, with the font
// and size the cutting works with.
void BM_TrunkedUsernames(benchmark::State& state) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(375, 667, 160)};
    auto* label = Engine::GameObject::Create("Name")->AddComponent<Engine::TextComponent>();
    label->SetFont(Engine::DefaultFonts::Sans());
    label->SetFontSize(24);
    std::vector<std::string> names;
    for (int i = 0; i < state.range(0); ++i) {
        names.push_back("Player number " + std::to_string(i) + " of the long list");
        // The text has at least 32 characters even with a one-digit index, so resize trims and the
        // 'x' fill is not used. Row 0 becomes "Player number 0 of the long li", and equal lengths
        // keep the cost per row even.
        names.back().resize(30, 'x');
    }
    for (auto _ : state) {
        for (const std::string& name : names) {
            benchmark::DoNotOptimize(TournamentsTextUtils::GetTrunkedUsername(name, "...", 180, label));
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TrunkedUsernames)->Arg(11)->Arg(110)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_CountdownFrame(benchmark::State& state) {
    auto files = std::make_shared<Localization::LocalizationFiles>();
    // One in-memory English file holds the four unit texts, so no file is read from disk for them.
    files->Files.push_back(std::make_shared<Localization::LocalizationTextFile>(
        "en",
        Localization::TextAsset::FromText(
            "en", R"({"LocalizationList":[{"Key":"tournaments_active_timer_d","Value":"d"},)"
                  R"({"Key":"tournaments_active_timer_h","Value":"h"},)"
                  R"({"Key":"tournaments_active_timer_m","Value":"m"},)"
                  R"({"Key":"tournaments_active_timer_s","Value":"s"}]})"),
        false, true, std::vector<Localization::LocalizationLanguage>{{"en", "", ""}}));
    auto provider =
        std::make_shared<Localization::LocalizationTextFileProvider>(files, nullptr, nullptr, nullptr);
    // The provider is initialized before the controller built on it, and the formatter is updated
    // only after both.
    provider->Initialize();
    auto texts = std::make_shared<Localization::LocalizationControllerBase>(provider);
    texts->Initialize();
    FormatterUtils formatter(texts);
    formatter.Update();
    // 3 days and 5 hours, or 277,200 seconds.
    std::int64_t left = 3 * 86400 + 5 * 3600;
    for (auto _ : state) {
        for (int timer = 0; timer < state.range(0); ++timer) {
            // Timers lie 4,000 seconds apart, so one frame formats different texts: of five, the
            // last starts at 261,200 seconds, or 3 d 0 h 33 m 20 s.
            benchmark::DoNotOptimize(formatter.FormatTime(std::chrono::seconds(left - timer * 4000)));
        }
        // One second passes per iteration, so a timer does not ask for the same time twice
        // running.
        --left;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CountdownFrame)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
