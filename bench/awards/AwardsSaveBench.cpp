// "ModuleData" is rewritten whole on every claim and value change, so its
// cost is what one change costs: encoding the saved state, and encoding and
// writing it through the crash-safe writer (flushed each time), with 50, 500
// and 5,000 awards. Cost should grow linearly; 500 awards should encode in
// well under a millisecond.

#include "awards/AwardsDataManager.h"
#include "awards/records/AwardsDataModelsSerializer.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/utils/ApplicationUtils.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Corvane::Awards;
using namespace Corvane::Awards::DataModels;

// Half cups, half trophies with a crown and a rank.
AwardsDataModel StateWith(std::int64_t awards) {
    AwardsDataModel model;
    model.VersionStr = "2.2.0";
    for (std::int64_t i = 0; i < awards; ++i) {
        const auto id = static_cast<std::uint32_t>(i + 1);
        if (i % 2 == 0) {
            auto cup = std::make_shared<AwardChallengeModel>();
            cup->AwardIdField = id;
            cup->AwardTypeField = AwardType::Challenge;
            cup->AwardStateField = AwardState::Accepted;
            cup->ReceivedTimestampField = 1700000000 + i;
            cup->RequiredValue = cup->CurrentValue = 31;
            model.ChallengeModels.push_back(std::move(cup));
        } else {
            auto trophy = std::make_shared<AwardEventModel>();
            trophy->AwardIdField = id;
            trophy->AwardTypeField = AwardType::Event;
            trophy->AwardStateField = AwardState::Accepted;
            trophy->ReceivedTimestampField = 1700000000 + i;
            trophy->AdditionalParams = {{1, 100}, {2, static_cast<std::uint32_t>(i)}};
            model.EventModels.push_back(std::move(trophy));
        }
    }
    return model;
}

// The data manager writes no key when it only saves the module file.
class NoDataProvider final : public Corvane::DataManagement::IDataProvider {
public:
    void DeleteAll() override {}
    void ForceSave() override {}
    void SetEntry(const std::string&, const Corvane::DataManagement::DataValue&) override {}
    Corvane::DataManagement::EntryRead ReadEntry(const std::string&,
                                                 Corvane::DataManagement::DataSlot&) const override {
        return Corvane::DataManagement::EntryMissing();
    }
    void DeleteEntry(const std::string&) override {}
    bool HasEntry(const std::string&) const override { return false; }
};

void BM_EncodeModuleData(benchmark::State& state) {
    const AwardsDataModel model = StateWith(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto encoded = AwardsDataModelsSerializer::Serialize(model);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EncodeModuleData)->Arg(50)->Arg(500)->Arg(5000)->Complexity(benchmark::oN);

void BM_WriteModuleData(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallyrun-awards-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory(pattern + "/persistent");
    NoDataProvider provider;
    Corvane::Json::LibraryJsonProvider json;
    AwardsDataManager manager(provider, json);
    const AwardsDataModel model = StateWith(state.range(0));
    for (auto _ : state) {
        manager.SetModuleSaveFile(model);
    }
    state.SetComplexityN(state.range(0));
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_WriteModuleData)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
