// The awards screen and every badge ask the manager for its filtered lists
// and unwatched counts, and each claim recounts them: the highest-weight
// filter over all trophies, and the total over both tabs, with 100, 1,000
// and 10,000 awards, a third of them in sets of three. Cost should grow
// linearly.

#include "awards/manager/AwardsManager.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/core/RoutineManager.h"
#include "fakes/DiscardingDataProvider.h"
#include "fakes/FakeVaneAppController.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "session/api/l10n/NoLocalization.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Corvane::Awards;
namespace Models = Corvane::Awards::AwardsSystem::RequestsModels;

// An offline manager holding `awards` accepted, unwatched trophies (and as
// many cups) that the catalog knows.
class Fixture {
public:
    // Fills the manager's data directly instead of claiming awards one by one, so the setup does
    // no claim work.
    explicit Fixture(std::int64_t awards) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyrun-awards-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the pattern must be writable, and
        // afterwards it holds the real folder name.
        if (::mkdtemp(pattern.data()) != nullptr) {
            _folder = pattern;
        }
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory(_folder + "/persistent");
        Corvane::Net::CNetworkOptions options;
        // Without a driver the network object exists only to satisfy Init.
        options.CreateDriver = false;
        _network = std::make_unique<Corvane::Net::CNetwork>(7, options);
        // Init is handed the fixture's own members, so they are declared before the manager and
        // outlive it. The network is created just above because it is dereferenced here.
        _manager.Init({_provider,
                       _json,
                       _app,
                       *_network,
                       _localization,
                       {},
                       _ab,
                       AwardsServiceLinks{},
                       _content,
                       *Corvane::Utils::RoutineManager::Instance()},
                      {});
        Models::AwardsCatalogResponseModel catalog;
        auto& data = _manager.DataManager().Data();
        for (std::int64_t i = 0; i < awards; ++i) {
            for (const bool cup : {true, false}) {
                // Cups take the odd ids and trophies the even ones, so the two kinds never share
                // an id: i = 0 gives 1 and 2, i = 4 gives 9 and 10.
                const auto id = static_cast<std::uint32_t>(2 * i + (cup ? 1 : 2));
                Models::AwardsCatalogResponseAwardModel entry;
                entry.meta.award_id = id;
                // Every third index joins a set, and nine indices span one set: i = 0, 3 and 6 are
                // in set 1, and 9, 12 and 15 in set 2. The rest get 0. A cup and a trophy of the
                // same index carry the same set id.
                entry.meta.set_id = i % 3 == 0 ? static_cast<std::uint32_t>(i / 9 + 1) : 0;
                // Members of a set are 3 or 6 indices apart, so their weights modulo 7 always
                // differ and each full set has one heaviest award: set 1 weighs 0, 3, 6 and set 2
                // weighs 2, 5, 1.
                entry.meta.weight = static_cast<std::int16_t>(i % 7);
                catalog.content.push_back(entry);
                if (cup) {
                    auto model = std::make_shared<DataModels::AwardChallengeModel>();
                    model->SetAwardId(id);
                    model->SetState(AwardState::Accepted);
                    data.ChallengeModels.push_back(model);
                } else {
                    auto model = std::make_shared<DataModels::AwardEventModel>();
                    model->SetAwardId(id);
                    model->SetState(AwardState::Accepted);
                    data.EventModels.push_back(model);
                }
            }
        }
        // Applied once, after all the models are in place, and moved because the catalog is not
        // needed again.
        _manager.MetaManager().ApplyAwardsCatalog(std::move(catalog));
    }
    ~Fixture() {
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    AwardsManager& Manager() { return _manager; }

private:
    std::string _folder;
    Corvane::Fakes::DiscardingDataProvider _provider;
    Corvane::Json::LibraryJsonProvider _json;
    Corvane::Fakes::FakeVaneAppController _app;
    Corvane::Localization::NoLocalization _localization;
    Corvane::Platform::NoAbTests _ab;
    NoAwardsContent _content;
    std::unique_ptr<Corvane::Net::CNetwork> _network;
    AwardsManager _manager;
};

// The fixture is built before the loop, so only the filter is timed. Reading the result's data
// keeps the optimizer from dropping the call.
void BM_HighestWeightFilter(benchmark::State& state) {
    Fixture fixture(state.range(0));
    for (auto _ : state) {
        const auto shown = fixture.Manager().GetEventsAwards();
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HighestWeightFilter)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The argument is the number per tab, so 100 means 200 awards counted. The fit to a linear cost
// still holds, since doubling changes only the constant.
void BM_TotalUnwatched(benchmark::State& state) {
    Fixture fixture(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Manager().GetTotalUnwatched());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TotalUnwatched)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
