// Opening the awards screen to its first drawn frame on a phone drawn
// offscreen, with 20, 200 and 2,000 awards in each tab (both tabs): cold
// (the screen's tree built from its template builder, then shown) and warm
// (an existing screen shown again). The cost should grow with the rows in
// view, not the awards held; the target is under 100 ms cold.

#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "awards/records/AwardsCatalogResponseModel.h"
#include "awards/ui/screen/AwardsScreenData.h"
#include "awards/ui/screen/AwardsScreenTemplates.h"
#include "awards/ui/screen/AwardsScreenVc.h"
#include "awards/ui/screen/AwardsWindowContent.h"
#include "awards/ui/tabs/ManagerListServices.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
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

using namespace Corvane;
using namespace Corvane::Awards;
using namespace Corvane::Awards::UI;
namespace Models = Corvane::Awards::AwardsSystem::RequestsModels;

namespace {

// Drops picture requests without ever answering them, so the opening times include no picture
// loading or decoding.
class NoContent final : public IAwardsContentProvider {
public:
    void RequestContent(CVCS::ContentRequest) override {}
    void InvalidateContent(const std::string&) override {}
};

// An offline manager with `awards` accepted cups and as many trophies that
// the catalog knows, a phone-sized offscreen window and the screen's
// services.
class Fixture {
public:
    // Leaves a filled manager and an empty canvas that has already run a frame; the screens
    // themselves are made by Build.
    explicit Fixture(std::int64_t awards) : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyrun-awards-screen-XXXXXX").string();
        // The X's are replaced in place with a unique suffix, so each fixture works in a folder of
        // its own and leaves other runs' saves alone.
        if (::mkdtemp(pattern.data()) != nullptr) {
            _folder = pattern;
        }
        Utils::ApplicationUtils::SetPersistentDirectory(_folder + "/persistent");
        Net::CNetworkOptions options;
        // Keeps the manager offline: the network object is there for Init to refer to, but has no
        // driver.
        options.CreateDriver = false;
        _network = std::make_unique<Net::CNetwork>(7, options);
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
        // Switches on both kinds, because the fixture fills both tabs.
        _manager.SetOptions(ActiveOptions::Challenges | ActiveOptions::Events);
        Models::AwardsCatalogResponseModel catalog;
        auto& data = _manager.DataManager().Data();
        for (std::int64_t i = 0; i < awards; ++i) {
            for (const bool cup : {true, false}) {
                // Odd ids for cups, even ids for trophies: i = 0 gives 1 and 2, i = 1 gives 3 and
                // 4. The catalog entry and the saved model must carry the same id to be matched.
                const auto id = static_cast<std::uint32_t>(2 * i + (cup ? 1 : 2));
                Models::AwardsCatalogResponseAwardModel entry;
                entry.meta.award_id = id;
                if (cup) {
                    // Gives each cup a month of its own, counting on from January 2000: i = 0 is
                    // month 1 of 2000, i = 13 is month 2 of 2001.
                    entry.meta.uiParams.Add("dc_month", std::to_string(i % 12 + 1));
                    entry.meta.uiParams.Add("dc_year", std::to_string(2000 + i / 12));
                    auto model = std::make_shared<DataModels::AwardChallengeModel>();
                    model->SetAwardId(id);
                    model->SetState(AwardState::Accepted);
                    data.ChallengeModels.push_back(model);
                } else {
                    auto model = std::make_shared<DataModels::AwardEventModel>();
                    model->SetAwardId(id);
                    model->SetState(AwardState::Accepted);
                    // Trophies are received 86,400 seconds, one day, apart, so no two share a
                    // timestamp. The index is widened to 64 bits before it is multiplied.
                    model->SetReceivedTimestamp(1'600'000'000 + static_cast<std::uint64_t>(i) * 86'400);
                    data.EventModels.push_back(model);
                }
                // Added only after the cup's parameters are filled in, because push_back copies
                // the entry.
                catalog.content.push_back(entry);
            }
        }
        _manager.MetaManager().ApplyAwardsCatalog(std::move(catalog));
        _services.Manager = &_manager;
        // The list services work on the same manager, which is declared before them and so
        // outlives them.
        _services.Lists = std::make_shared<ManagerListServices>(_manager, AwardsListHooks{});
        _canvas = Engine::GameObject::Create("Canvas");
        _canvas->AddComponent<Engine::Canvas>();
        // Runs the canvas's first frame here, so that the first screen opened does not pay for it.
        _harness.Step(1);
    }
    ~Fixture() {
        // The tree goes first, while the manager, the services and the runtime its components use
        // still exist; members are destroyed only after this body ends.
        Engine::Object::DestroyImmediate(_canvas);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Builds a fresh screen tree under the canvas and initialises its content, but does not show
    // it. The tree owns the returned pointer, which is valid until Destroy.
    AwardsWindowContent* Build() {
        Engine::GameObject* root = AwardsScreenTemplates::BuildScreen(_canvas->transform(), _services);
        AwardsWindowContent* content = root->GetComponent<AwardsScreenVc>()->Content();
        content->OnInit(AwardsWindowContentData{&_manager, {}, nullptr});
        return content;
    }
    // Shown and subscribed, with its first frame drawn.
    void Show(AwardsWindowContent& content) {
        // Subscribing comes after showing, and the step comes last, so the frame that is drawn
        // already has the content shown and subscribed.
        content.ShowLogic();
        content.OnSubscribe();
        _harness.Step(1);
    }
    // Undoes Show in the opposite order: the content stops listening before it is hidden.
    static void Hide(AwardsWindowContent& content) {
        content.OnUnsubscribe();
        content.HideLogic();
    }
    static void Destroy(AwardsWindowContent& content) {
        Hide(content);
        // Destroys the content's parent object, and the content with it. Immediate destruction
        // leaves nothing to be cleaned up within the next timed opening.
        Engine::Object::DestroyImmediate(content.transform()->parent()->gameObject());
    }

private:
    // The runtime and the harness come first, so they exist before any engine object is made and
    // are torn down after everything below them.
    Core::InstalledRuntime _runtime;
    Engine::HeadlessHarness _harness;
    std::string _folder;
    Fakes::DiscardingDataProvider _provider;
    Json::LibraryJsonProvider _json;
    Fakes::FakeVaneAppController _app;
    Localization::NoLocalization _localization;
    Platform::NoAbTests _ab;
    NoContent _content;
    std::unique_ptr<Net::CNetwork> _network;
    AwardsManager _manager;
    AwardsScreenServices _services;
    // Not an owning pointer: the destructor has to destroy the canvas explicitly.
    Engine::GameObject* _canvas = nullptr;
};

// Times the build, the show and the first frame together. The teardown is paused out, yet must
// happen in each pass, or old screens would pile up under the canvas and slow the later ones.
void BM_AwardsScreenOpenCold(benchmark::State& state) {
    Fixture fixture(state.range(0));
    for (auto _ : state) {
        AwardsWindowContent* content = fixture.Build();
        fixture.Show(*content);
        state.PauseTiming();
        Fixture::Destroy(*content);
        state.ResumeTiming();
    }
}

void BM_AwardsScreenOpenWarm(benchmark::State& state) {
    Fixture fixture(state.range(0));
    AwardsWindowContent* content = fixture.Build();
    // One untimed opening and hiding first, so that work done only on a first show is not counted
    // as warm.
    fixture.Show(*content);
    Fixture::Hide(*content);
    for (auto _ : state) {
        fixture.Show(*content);
        state.PauseTiming();
        // Each pass has to start from a hidden screen, so hiding is needed between shows but is
        // kept off the clock.
        Fixture::Hide(*content);
        state.ResumeTiming();
    }
    Fixture::Destroy(*content);
}

} // namespace

// The argument counts awards per tab, so 2,000 means a manager holding 4,000.
BENCHMARK(BM_AwardsScreenOpenCold)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AwardsScreenOpenWarm)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
