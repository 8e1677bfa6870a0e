// The calendar window over the real module root on a 375 x 667 phone, drawn
// by the software renderer: opening it (the template's builders, the month
// pages with their 31 day cells, the first layout and the first frame) and
// the frames of one month move. Sizes: 4 months (a new player) and 120 (ten
// years). The list's pages are recycled, so the months should cost only
// through the list's data. Targets: an opening under 50 ms, each frame of a
// move under 8 ms.

#include "BenchModule.h"
#include "TempFolder.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/LocalTimeZone.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/ui/Button.h"
#include "l10n/sound/SoundModels.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::DailyChallenge;
using Core::DateTime;

// Starts no game: the benchmarks never press play.
class NoGame final : public ITallyrunDailyChallengeAppStateSender {
public:
    int SessionNumber() const override { return 1; }
    std::string UserLevel() const override { return ""; }
    std::string LevelId() const override { return ""; }
    void RequestLevelStart(const DateTime&, float, PlayClickSource, bool) override {}
    void OnMonthProgressChanged(const DateTime&, int) override {}
    void OnCompletedMonth(const DateTime&) override {}
};

// The root on a player whose first month lies `months` − 1 months before
// today (10 March 2024), every day of those months played half, and the
// scene's windows manager with the calendar's template.
class CalendarScene {
public:
    explicit CalendarScene(int months) : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Utils::ApplicationUtils::SetPersistentDirectory((_folder.Path() / "persistent").string());
        Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan());
        Core::CTime::SetUtcNow(DateTime(2024, 3, 10, 12, 0, 0));
        const std::filesystem::path module = _folder.Path() / "module";
        {
            DailyChallengeDataProvider provider(module);
            DailyChallengeDataController data(_settings, provider);
            DailyChallengeModuleDataModel record;
            DateTime month = DateTime(2024, 3, 1).AddMonths(1 - months);
            record.FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(month);
            for (int i = 0; i < months; ++i, month = month.AddMonths(1)) {
                const std::uint32_t key = DateTimeExtensions::ToUnixTimestamp(month);
                record.Months.Add(
                    key, {key, false, false,
                          Serialization::Array<float>(
                              static_cast<std::size_t>(DateTimeExtensions::DaysInMonth(month)), 0.5f)});
            }
            data.SetData(std::move(record));
            data.SaveModuleData();
        }
        DailyChallengeInitializationData init;
        init.Settings = _settings;
        init.SoundSettings = std::make_shared<Tallyrun::Sound::SoundEngineSettingsDynamic>(
            std::vector<Tallyrun::Sound::SoundModel>{}, std::vector<Tallyrun::Sound::MusicPlaylist>{}, 127);
        init.AppStateSender = std::make_shared<NoGame>();
        init.LocalizationController = std::make_shared<Localization::NoLocalization>();
        init.JsonProvider = std::make_shared<Json::LibraryJsonProvider>();
        init.NotificationAdapter = std::make_shared<DailyChallengeNotificationAdapter>();
        init.VaneAppController = std::make_shared<Fakes::FakeVaneAppController>();
        init.VaneAbController = std::make_shared<Platform::NoAbTests>();
        init.AwardsManager = _awards.Manager;
        init.Network = _network;
        init.Device = std::make_shared<DailyChallengeBench::NoDevice>();
        init.AppVersion = "2.4.0";
        init.ModuleFolder = module;
        init.PacksFolder = _folder.Path() / "packs";
        init.Assets = TALLYRUN_ASSETS_DIR;
        init.HasInternet = [] { return false; };
        _root->Initialize(std::move(init), _root);

        DailyChallengeCalendarTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        DailyChallengeCalendarTemplate::AddTo(*scene);
        _windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness.Step(1);
        _windows->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}), nullptr,
            nullptr, _windows->MakeStack());
    }
    ~CalendarScene() {
        Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        // The module's service map is the runtime's; the next size makes a root again.
        DailyChallengeContext::Clear();
        Drain();
    }
    CalendarScene(const CalendarScene&) = delete;
    CalendarScene& operator=(const CalendarScene&) = delete;

    bool Open() { return DailyChallengeCalendarOpener::OpenCalendar(*_windows, *_root, {}); }
    void CloseAll() { _windows->CloseAll(); }
    DailyChallengeCalendarWindow* Window() const {
        return dynamic_cast<DailyChallengeCalendarWindow*>(_windows->GetTop().get());
    }
    void Frame() {
        _harness.Step(1, 1.0f / 60.0f);
        Drain();
    }

private:
    static void Drain() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }

    TempFolder _folder{"tallyrun-dc-bench"};
    Engine::HeadlessHarness _harness;
    DailyChallengeSettings _settings;
    std::shared_ptr<Net::CNetwork> _network = [] {
        Net::CNetworkOptions options;
        options.CreateDriver = false;
        return std::make_shared<Net::CNetwork>(7, options);
    }();
    DailyChallengeBench::OfflineAwards _awards{*_network};
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    VaneUI::WindowsManager* _windows = nullptr;
};

void MonthCounts(benchmark::internal::Benchmark* bench) {
    bench->ArgName("months")->Arg(4)->Arg(120);
}

void BM_OpenCalendar(benchmark::State& state) {
    CalendarScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!scene.Open()) {
            state.SkipWithError("the calendar did not open");
            break;
        }
        scene.Frame();
        state.PauseTiming();
        scene.CloseAll();
        for (int frame = 0; frame < 30; ++frame) {
            scene.Frame();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCalendar)->Apply(MonthCounts)->Unit(benchmark::kMillisecond);

// One month back, then one forward, frame by frame until each move lands;
// the time is per frame of a move.
void BM_MoveFrame(benchmark::State& state) {
    CalendarScene scene(static_cast<int>(state.range(0)));
    if (!scene.Open()) {
        state.SkipWithError("the calendar did not open");
        return;
    }
    for (int frame = 0; frame < 30; ++frame) {
        scene.Frame();
    }
    bool back = true;
    std::int64_t frames = 0;
    for (auto _ : state) {
        DailyChallengeCalendarWindow* window = scene.Window();
        if (!window) {
            state.SkipWithError("no calendar");
            break;
        }
        if (!window->IsMoving()) {
            (back ? window->_previousButton : window->_nextButton).Get()->onClick().Invoke();
            back = !back;
        }
        scene.Frame();
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_MoveFrame)->Apply(MonthCounts)->Unit(benchmark::kMillisecond);

} // namespace
