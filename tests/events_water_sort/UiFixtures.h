/*
 * Builds the environment the water sort UI tests run in: a framework, a module controller and two
 * events wired together, with recorders standing at the edges. Calls that would reach windows,
 * sounds or finish popups are written as text lines into logs, and the callbacks that came with
 * alerts, loading screens and sounds are kept so that a test can run them itself. `WaterSortUi`
 * owns the parts and joins them in its constructor, from the localization up to the
 * `SubControllerUi` under test. The recorders answer from public fields, so a test changes an
 * outcome by setting a field before it makes the call.
 */
#pragma once

#include "ModuleFixtures.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/IEventsUiWindows.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/sounds/SubControllerSounds.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeSupportDesk.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <memory>
#include <string>
#include <vector>

// The water sort module's door to the windows over a framework whose
// windows record what opens: events 7 and 8 running, event 7's texts
// registered.
namespace Corvane::Tallyrun::Events::WaterSort::Testing {

using Lines = std::vector<std::string>;
using Core::Analytics::EventsAlertPopupType;
using Core::Analytics::OpenPlacement;

// A running event with records, moves and reports of its own; its finish
// popup shows when the test says one is pending.
class UiEvent final : public IWaterSortEvent, public WaterSortAnalyticsSource {
public:
    // `_progress` takes `Data`, `Meta`, `_awards` and this object itself, so those members have to
    // be declared above it: members are built in declaration order, whatever the order of this
    // list. `this` is not fully built at that point.
    UiEvent(std::uint32_t id, Core::CommonEventBinaryFilesProvider& files,
            const Core::SubControllerAwards& bridge)
        : Meta(MetaOf(id)), Data(id, files),
          _analyticsMeta("ws_" + std::to_string(id), id, "watersort", "1.5.0"), _awards(&bridge, {}),
          _progress({Data, Meta, *this, _awards, {}}), _banner(_analyticsMeta, [] { return 1u; }) {}

    std::uint32_t EventId() const override { return Meta.EventId; }
    WaterSortGeneralState GeneralState() const override { return Meta.GeneralStateEnum(); }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    bool IsCanShowFullUi() const override { return FullUi; }
    WaterSortEventMetaDataModel* MetaData() override { return &Meta; }
    WaterSortEventProgressController* Progress() override { return &_progress; }
    const WaterSortAnalyticsSource* Reports() const override { return this; }
    // Null until a test fills `Bundle`, which is how an event without bundle data looks to the
    // module.
    const WaterSortEventBundleData* BundleData() const override { return Bundle ? &*Bundle : nullptr; }
    std::uint32_t AwardId() const override { return Award; }
    // The question is logged before it is answered, so a test sees which event was asked and in
    // what order even when the answer is no. The callback is dropped: nothing here ever reports a
    // popup as closed.
    bool TryShowFinishPopupFromStartScreen(std::function<void()>) override {
        Asked->push_back("start " + std::to_string(EventId()));
        return PendingFinish;
    }
    bool TryShowFinishPopupFromWinScreen(std::function<void()>) override {
        Asked->push_back("win " + std::to_string(EventId()));
        return PendingFinish;
    }

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    // The two `MetaData` overloads come from the two base classes and differ in constness: a const
    // event gives this reference, a mutable one gives the pointer above. Both lead to the same
    // `Meta`, so an edit by a test shows through either.
    const WaterSortEventMetaDataModel& MetaData() const override { return Meta; }
    const WaterSortEventDataModel* EventData() const override { return &Data.Data; }
    WaterSortPackagesState Packages() const override { return {}; }

    // Gives the progress controller the shortest sequence, one entry with 1 as the last stage, so
    // that a test varies nothing but the moves granted for a rewarded video or the like named by
    // `movesForRewarded`.
    void UseSequence(std::uint32_t movesForRewarded) {
        WaterSortSequenceDataModel sequence;
        sequence.Sequence.push_back({1, 1});
        sequence.LastStage = 1;
        sequence.MovesForRewarded = movesForRewarded;
        _progress.ApplyBalances(sequence);
    }

    WaterSortEventMetaDataModel Meta;
    WaterSortEventDataProvider Data;
    bool FullUi = true;
    bool PendingFinish = false;
    std::optional<WaterSortEventBundleData> Bundle;
    std::uint32_t Award = 0;
    // Points at the event's own list until someone redirects it. `WaterSortUi` points both of its
    // events at one shared list, which keeps the order of questions across events, for example
    // "win 7" followed by "win 8".
    Lines* Asked = &_asked;

private:
    // Static because it runs in the constructor's initializer list, before there is an object to
    // work on. The segment of 3 is what the alert log later shows as "segment 3".
    static WaterSortEventMetaDataModel MetaOf(std::uint32_t id) {
        WaterSortEventMetaDataModel meta;
        meta.EventId = id;
        meta.Segment = 3;
        meta.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
        meta.SetFlag(WaterSortEventFlags::BalanceApplied);
        return meta;
    }

    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    WaterSortAwardsController _awards;
    WaterSortEventProgressController _progress;
    Core::Analytics::CommonEventBannerAnalytics _banner;
    Lines _asked;
};

// The sound engine: every play and stop is written down; the ends of plays
// that wait for one are run by the test.
class RecordingSounds final : public IWaterSortSounds {
public:
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings>) override {}
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {}
    void PlaySound(const std::string& id) override { Log.push_back("play " + id); }
    // The play is logged at once, but its end is parked in `Playing` until `FinishAll`. An empty
    // callback is parked too and skipped there.
    void PlaySound(const std::string& id, std::function<void()> onFinished) override {
        Log.push_back("play " + id);
        Playing.push_back(std::move(onFinished));
    }
    void StopAllSounds(const std::string& id) override { Log.push_back("stop " + id); }
    void FinishAll() {
        // The list is swapped out before the callbacks run. A callback that starts another sound
        // then appends to the fresh `Playing` and not to the vector being walked, which could
        // reallocate under the loop; the new sound's end waits for the next `FinishAll`.
        for (auto& finished : std::exchange(Playing, {})) {
            if (finished) {
                finished();
            }
        }
    }
    Lines Log;
    std::vector<std::function<void()>> Playing;
};

// The framework's windows: an alert keeps its two buttons for the test to
// press; every open answers `Accept`.
class RecordingWindows final : public Core::NoEventsUiWindows {
public:
    bool CloseLoadingScreen() override { return Accept; }
    // The buttons are stored even when `Accept` is false, and a second alert replaces those of the
    // first. A test that needs the earlier callbacks has to take them before the next alert opens.
    bool ShowAlertPopup(EventsAlertPopupType type, std::function<void()> button1,
                        std::function<void()> button2, OpenPlacement placement,
                        const Core::Analytics::AnalyticsEventMeta& meta, std::uint32_t segment,
                        const Core::Analytics::AnalyticsParameters&, bool overrideSorting, int sortingIndex,
                        bool useBack) override {
        // Tests compare this line as a whole, so its format is part of their expectations. Type 2
        // from the banner, with sorting overridden to 40 and back allowed, reads "alert 2
        // g_event_banner_active ws_7 segment 3 sorting 1/40 back"; the bool prints as 1 or 0.
        Log.push_back("alert " + std::to_string(static_cast<int>(type)) + " " +
                      std::string(Base::NameOf(placement)) + " " + meta.AnalyticsId + " segment " +
                      std::to_string(segment) + " sorting " + std::to_string(overrideSorting) + "/" +
                      std::to_string(sortingIndex) + (useBack ? " back" : ""));
        Button1 = std::move(button1);
        Button2 = std::move(button2);
        return Accept;
    }
    bool ShowLoadingScreen(std::function<void()> onClosed,
                           const Core::Analytics::AnalyticsEventMeta& meta) override {
        Log.push_back("loading " + meta.AnalyticsId);
        Closed = std::move(onClosed);
        return Accept;
    }
    bool Accept = true;
    Lines Log;
    std::function<void()> Button1;
    std::function<void()> Button2;
    std::function<void()> Closed;
};

// The bundles as the package store holds their resources, by name.
class PackagesBundles final : public Core::ICommonEventBundles {
public:
    explicit PackagesBundles(const RecordingPackages& packages) : _packages(&packages) {}
    // The lookup goes by the package's type and id together with the name; the number in between
    // is ignored. A test therefore controls what loads through `RecordingPackages` and through the
    // package the event says it uses.
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage& package,
                                                       std::uint32_t, const std::string& name) override {
        return _packages->GetCvrResourceBytes(package.PackageType, package.PackageId, name);
    }
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>&) override {
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    void UnloadUnusedAssets() override {}

private:
    const RecordingPackages* _packages;
};

// The game's screens: no windows manager until the test hands one.
class NoScreens final : public Core::IEventsAdapterUi {
public:
    // The return type is a reference and cannot say "none", so a missing manager is an exception.
    // Tests that open popups must set `Manager` first.
    VaneUI::IWindowsManager& GetWindowsManager() override {
        if (!Manager) {
            throw Base::InvalidOperationException("no scene");
        }
        return *Manager;
    }
    void OpenStartScreen() override { ++StartScreens; }
    void ReturnToWinScreen() override { ++Returns; }
    int Returns = 0;
    int StartScreens = 0;
    VaneUI::IWindowsManager* Manager = nullptr;
};

// Event 7's English texts. Keys left out on purpose or not stay untranslated, such as
// `um_sort_page_2`, so tests check such a page by its key. The progress mask turns 2 and 5 into "2
// of 5", while the Arabic one below gives "2/5".
inline const Localization::Testing::Items EventTexts = {
    {"um_sort_title", "Water sort"},
    {"um_sort_counter_mask", "{0}{1}{2}"},
    {"um_sort_counter_k", "K"},
    {"um_sort_counter_m", "M"},
    {"um_sort_tutorial_title", "How to play"},
    {"um_sort_continue", "Next"},
    {"um_sort_ok", "OK"},
    {"um_sort_finish_win_title", "Well done"},
    {"um_sort_finish_time_desc", "The event is over"},
    {"um_sort_more_moves_title", "Out of moves"},
    {"um_sort_page_1", "Pour"},
    {"um_sort_stage", "Stage"},
    {"um_sort_progress_mask", "{0} of {1}"},
};

// The Arabic texts of event 7, for the tests that switch the language.
inline const Localization::Testing::Items ArabicEventTexts = {
    {"um_sort_title", "فرز الماء"},
    {"um_sort_stage", "المرحلة"},
    {"um_sort_progress_mask", "{0}/{1}"},
};

// The module initialized by a framework whose windows record what opens,
// with event 7's texts registered and events 7 and 8 running.
class WaterSortUi : public ModuleFiles {
protected:
    // The order matters: the application's texts are initialized before the framework's
    // localization takes them, the framework's UI is ready before the controller receives it, and
    // the events join a controller that is already initialized. `ui` comes last because it is
    // built from the controller.
    WaterSortUi() {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf(
                {Localization::Testing::JsonFile("en", {{"general", "app"}}, true, false,
                                                 {Localization::Testing::Lang("en")}),
                 Localization::Testing::JsonFile("ar", {{"general", "app"}}, false, true,
                                                 {Localization::Testing::Lang("ar")})}),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        app->Initialize();
        auto& texts = framework.Localization();
        texts.Initialize(app);
        // 111 is the event type and 7 the event id. Event 8 gets no texts here, which lets tests
        // see what the module shows when an event has none.
        texts.TryAddLocalizationEvent(texts.CreateAdditionalProvider(
            111, 7,
            Localization::Testing::FilesOf(
                {Localization::Testing::JsonFile("en", EventTexts, true, false,
                                                 {Localization::Testing::Lang("en")}),
                 Localization::Testing::JsonFile("ar", ArabicEventTexts, false, true,
                                                 {Localization::Testing::Lang("ar")})}),
            {}, 1, true));
        auto settingsUi = std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>();
        // These two values travel with what the UI opens: they come back as "sorting 1/40" in the
        // alert log and as `SortingIndex` 40 in the finish popup's settings.
        settingsUi->_isOverrideSorting = true;
        settingsUi->_sortingIndex = 40;
        framework.Ui().Initialize(nullptr, settingsUi, screens, desk, &windows);

        WaterSortControllerInitializationData data{config, std::nullopt, true, &packages};
        data.Sounds = sounds;
        data.Bundles = &bundles;
        data.ClickSoundId = "click";
        controller = std::make_unique<WaterSortController>(std::move(data));
        // `Themes` is left unset here. A test that needs colours initializes the controller a
        // second time with it.
        Core::EventInitializationData init;
        init.Ui = &framework.Ui();
        init.Localization = &texts;
        init.ThemesHandle = framework.ThemesHandle();
        controller->Initialize(init);
        files.Initialize("com.corvane.events.watersort");
        for (std::uint32_t id : {7u, 8u}) {
            events.push_back(std::make_shared<UiEvent>(id, files, bridge));
            // Replaces the event's private list, so questions put to events 7 and 8 land in
            // `asked` in the order they were made.
            events.back()->Asked = &asked;
            controller->Processor().AddEvent(events.back());
        }
        ui = std::make_unique<SubControllerUi>(*controller);
    }

    std::shared_ptr<Localization::LocalizationControllerBase> app;
    Core::EventsController framework;
    RecordingWindows windows;
    NoScreens screens;
    Fakes::FakeSupportDesk desk;
    Fakes::FakeConfigController config;
    RecordingPackages packages;
    // Keeps a pointer to `packages`, which is declared just above and so outlives it. Resources
    // that a test adds or removes later are seen by the next load.
    PackagesBundles bundles{packages};
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::unique_ptr<WaterSortController> controller;
    Core::CommonEventBinaryFilesProvider files;
    Core::SubControllerAwards bridge;
    std::vector<std::shared_ptr<UiEvent>> events;
    Lines asked;
    // Declared last so that it is destroyed first, while the controller it was built from still
    // exists.
    std::unique_ptr<SubControllerUi> ui;
};

} // namespace Corvane::Tallyrun::Events::WaterSort::Testing
