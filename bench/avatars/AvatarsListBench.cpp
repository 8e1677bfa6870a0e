// One frame of a one-second fling over the basic avatars list of 100, 1,000
// and 5,000 avatars on a phone drawn offscreen: the list's own work (the
// move with the rows it gives back and fills), and the whole frame with
// layout and drawing. Both should cost the same at every size: they grow
// with the rows entering the view, not with the list. Target: under 2 ms a
// frame.

#include "FlingPath.h"
#include "avatars/AvatarsBenchSupport.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/ui/AvatarsScreen.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Avatars;
using namespace Corvane::Avatars::Bench;

// Stands in for the app around the avatars module: each request is dropped, and OpenRewardScreen
// answers false, so the controller is told that no screen opened.
class NoScreens final : public IAvatarsAdapter {
public:
    void SoundRequest(AvatarsSoundPlacements) override {}
    bool OpenRewardScreen(const AvatarsRewardScreenData&) override { return false; }
    void ShowToast(const std::string&, const std::string&) override {}
    void ReturnToWinScreen() override {}
    void ReturnToMainScreen() override {}
    void OpenAvatarsScreen() override {}
    void SetStatusBarState(Core::StatusBarStyle) override {}
};

// Builds a catalog of `count` avatars and returns it serialized, because the settings take the
// default catalog as bytes. Ids and order both start at 1 and rise together.
Bytes CatalogOf(int count) {
    AvatarsCatalogResponseBasicModel catalog;
    catalog.cdn = {"https://content.invalid/"};
    for (int i = 0; i < count; ++i) {
        AvatarsCatalogResponseBasicAvatarModel entry;
        entry.avatar_id = static_cast<std::uint32_t>(i + 1);
        entry.res = "basic/" + std::to_string(i + 1);
        entry.order = static_cast<std::uint32_t>(i + 1);
        // Requirements climb by 1,000 an avatar, so the last of 5,000 needs 5,000,000, which fits
        // the unsigned 32-bit product.
        entry.rules.Add(0, 1000u * static_cast<std::uint32_t>(i + 1));
        catalog.models.push_back(std::move(entry));
    }
    return Serialization::GeneratedContainer<AvatarsCatalogResponseBasicModel>::SerializeContainer(catalog);
}

constexpr float FlingSpeed = 3000;
constexpr int FlingFrames = 60;

// Owns an avatars screen scrolled to its middle and ready to fling. The controller keeps pointers
// to the disk, config, adapter and texts, so those members are declared before it and are
// destroyed after it.
class Collection {
public:
    explicit Collection(int avatars) : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        // Set before the controller is initialised, so that paths it takes from the persistent
        // directory land in the temporary folder.
        Utils::ApplicationUtils::SetPersistentDirectory(
            (std::filesystem::temp_directory_path() / "tallyrun_avatars_list_bench").string());
        _config.Values["avatars_enabled"] = 1;
        _config.Load();
        AvatarsControllerSetup setup;
        setup.Disk = &_disk;
        setup.ConfigController = &_config;
        setup.AvatarsAdapter = &_adapter;
        setup.LocalizationController = &_texts;
        setup.TextServices.FormatNumber = [](double value, std::string_view) {
            return std::to_string(value);
        };
        setup.MakeBackend = [](AvatarsDataController&, float) { return std::make_unique<SilentBackend>(); };
        setup.Modes = AvatarsModes::Basic;
        AvatarsSettings settings;
        // The benchmark's size enters here alone: the avatars come from the default catalog, with
        // no download to wait for.
        settings.DefaultCatalog = CatalogOf(avatars);
        _root.Init(std::move(setup), std::move(settings));
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({375, 667});
        _view = AvatarsTemplates::BuildAvatarsContent(canvas->transform(), &_root, nullptr);
        // The order matters: the content is initialised and given a frame on the canvas before it
        // is shown, and the frames after ShowLogic run before the list is first moved.
        _view->OnInit({});
        _harness.Step(1);
        _view->ShowLogic();
        _harness.Step(2);
        // Half way down, so every fling has room.
        VaneScrollV2& list = List();
        // Four avatars share a row of 136 units, and the divisions are whole-number ones: 100
        // avatars give 100 / 4 / 2 = 12 rows, so 1,632 units; 5,000 give 625 rows, so 85,000.
        const float middle = static_cast<float>(avatars / 4 / 2) * 136;
        // Moves down in steps shorter than the 667-unit window instead of one jump. The last step
        // stays below the middle: for 1,632 it is 1,500.
        for (float y = 0; y < middle; y += 300)
            list.SetContentAnchoredPosition({0, y});
        // Lets the list settle, so the setup's own layout and drawing are not charged to the first
        // measured frame.
        _harness.Step(2);
    }

    VaneScrollV2& List() { return *_view->Tab(AvatarsTabType::Basic)->Scroller(); }
    Engine::HeadlessHarness& Harness() { return _harness; }
    // Both indices are inclusive, hence the 1: rows 10 to 16 are 7 live rows.
    int LiveRows() { return List().CurrentBottomIndex() - List().CurrentTopIndex() + 1; }

private:
    // Declared first, so the runtime exists before the harness and the controller are built and
    // outlives them both.
    Core::InstalledRuntime _runtime;
    Engine::HeadlessHarness _harness;
    Fakes::FakeConfigController _config;
    Fakes::FakeLocalizationController _texts;
    DroppingDisk _disk;
    NoScreens _adapter;
    AvatarsController _root;
    AvatarsWindowContent* _view = nullptr;
};

void BM_AvatarsListFlingListWork(benchmark::State& state) {
    Collection collection(static_cast<int>(state.range(0)));
    // The path starts from the offset the list really has, so the first measured move is an
    // ordinary step and not a jump.
    Corvane::Bench::FlingPath fling(collection.List().ScrollOffset(), FlingSpeed, FlingFrames);
    int entered = 0;
    for (auto _ : state) {
        const int before = collection.List().CurrentBottomIndex();
        collection.List().SetContentAnchoredPosition({0, fling.Next()});
        // Counts entered rows by how far the bottom index moved: 20 to 21 adds one. The absolute
        // value makes a move back up count too. Both index reads are inside the timed loop.
        entered += std::abs(collection.List().CurrentBottomIndex() - before);
    }
    state.counters["live_rows"] = collection.LiveRows();
    // An average over the run, often a fraction: 20 rows entered in 50 frames gives 0.4.
    state.counters["rows_filled_per_frame"] =
        static_cast<double>(entered) / static_cast<double>(state.iterations());
}

void BM_AvatarsListFlingWholeFrame(benchmark::State& state) {
    Collection collection(static_cast<int>(state.range(0)));
    Corvane::Bench::FlingPath fling(collection.List().ScrollOffset(), FlingSpeed, FlingFrames);
    for (auto _ : state) {
        collection.List().SetContentAnchoredPosition({0, fling.Next()});
        // The step follows the move, so the frame that is timed lays out and draws the rows this
        // move brought in.
        collection.Harness().Step(1);
    }
    state.counters["live_rows"] = collection.LiveRows();
}

} // namespace

BENCHMARK(BM_AvatarsListFlingListWork)
    ->ArgName("avatars")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarsListFlingWholeFrame)
    ->ArgName("avatars")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);
