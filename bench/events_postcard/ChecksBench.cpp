// The balance check of a levels package at 1, 5 and 15 postcards of 225
// cells (3,375 cells at most), which should grow linearly with the cells;
// and 10,000 postcard text lookups without and with a key swap map, where
// the swap should add at most 10 %.

#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/postcard/records/PostcardBalanceChecks.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n/files/LocalizationTextFileUtils.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Postcard;
namespace L10n = Corvane::Localization;

// The numbers follow from the arguments alone, so the balance grows with the stage count in a
// known way: 5 stages of 225 cells give 1,125 cells, 5 awards and 5 rewards.
PostcardEventBalanceData Balance(std::size_t stages, std::size_t cells) {
    PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<PostcardEventBalanceMeta>();
    for (std::size_t s = 0; s < stages; ++s) {
        PostcardEventBalanceStage stage;
        // The cells keep their default values; only their number varies.
        stage.Levels.resize(cells);
        balance.Stages.push_back(std::move(stage));
        // The award's second number is the running total of cells at the end of its stage: 225 for
        // the first stage of 225 cells, 450 for the second.
        balance.Awards.push_back({1, static_cast<std::uint32_t>((s + 1) * cells)});
        // The reward's second number is one past the total of the stages before it: 1, then 226,
        // then 451. With more than one cell to a stage it never equals an award's total.
        balance.Rewards.push_back({2, static_cast<std::uint32_t>(s * cells + 1), 10});
    }
    return balance;
}

void BM_BalanceCheck(benchmark::State& state) {
    const auto balance = Balance(static_cast<std::size_t>(state.range(0)), 225);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PostcardBalanceChecks::BalanceError(&balance));
    }
    // Items are cells, not checks, so the rates of the three sizes compare directly when the
    // growth is linear.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 225);
    state.counters["cells"] = static_cast<double>(state.range(0) * 225);
}
BENCHMARK(BM_BalanceCheck)->Arg(1)->Arg(5)->Arg(15);

constexpr int Lookups = 10'000;
constexpr int Keys = 40;

// Keys and texts go in unescaped, so they must not hold quotes or backslashes. An empty list still
// gives a valid object with an empty array.
std::string JsonOf(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string json = R"({"LocalizationList":[)";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma goes before each item but the first. The std::string is needed because two
        // plain literals cannot be joined with a plus.
        json += (i ? "," : "") + std::string(R"({"Key":")") + items[i].first + R"(","Value":")" +
                items[i].second + R"("})";
    }
    return json + "]}";
}

std::shared_ptr<L10n::LocalizationFiles>
FilesOf(const std::vector<std::pair<std::string, std::string>>& items) {
    auto files = std::make_shared<L10n::LocalizationFiles>();
    files->Files.push_back(std::make_shared<L10n::LocalizationTextFile>(
        "en", L10n::TextAsset::FromText("en", JsonOf(items)), false, true,
        std::vector<L10n::LocalizationLanguage>{{"en", "", ""}}));
    return files;
}

// Texts of one event, read through the postcard's sub-controller; with a
// swap every fourth key is redirected.
void BM_TextLookups(benchmark::State& state) {
    const bool withSwap = state.range(0) != 0;
    std::vector<std::pair<std::string, std::string>> items;
    PostcardLocalizationKeysSwapDictionary::Pairs swaps;
    // Both texts of a pair are added in either run, 80 in all, so the runs differ only in the swap
    // map. Its keys are 0, 4 and so on to 36, ten of the 40.
    for (int i = 0; i < Keys; ++i) {
        items.emplace_back("um_postcard_key_" + std::to_string(i), "Text " + std::to_string(i));
        items.emplace_back("um_postcard_alt_" + std::to_string(i), "Other " + std::to_string(i));
        if (i % 4 == 0) {
            swaps.emplace_back("um_postcard_key_" + std::to_string(i),
                               "um_postcard_alt_" + std::to_string(i));
        }
    }
    auto provider = std::make_shared<L10n::LocalizationTextFileProvider>(FilesOf({{"general", "app"}}),
                                                                         nullptr, nullptr, nullptr);
    provider->Initialize();
    auto app = std::make_shared<L10n::LocalizationControllerBase>(provider);
    app->Initialize();
    Corvane::Tallyrun::Events::Core::SubControllerLocalization framework;
    framework.Initialize(app);
    SubControllerLocalization texts(framework);
    texts.AddEventLocalizationFull(
        1, FilesOf(items),
        withSwap ? std::make_shared<PostcardLocalizationKeysSwapDictionary>(std::move(swaps)) : nullptr);
    // The keys are built ahead so that the timed loop does not pay for making strings.
    std::vector<std::string> keys;
    for (int i = 0; i < Keys; ++i) {
        keys.push_back("um_postcard_key_" + std::to_string(i));
    }
    for (auto _ : state) {
        for (int i = 0; i < Lookups; ++i) {
            // The 40 keys are taken in turn, 250 times each per round, so with the swap 2,500 of
            // the 10,000 lookups ask for a redirected key. The event id 1 must match the one the
            // texts were added under.
            benchmark::DoNotOptimize(
                texts.GetTranslationWithSwap(keys[static_cast<std::size_t>(i % Keys)], 1, false));
        }
    }
    state.SetItemsProcessed(state.iterations() * Lookups);
}
BENCHMARK(BM_TextLookups)->ArgName("swap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
