/*
 * Checks whole race events as the module runs them, from a configuration arriving to a race's
 * screen on the game's windows. A type controller turns configurations into event instances, these
 * ask a pretend package source for their packages, and a valid levels package lays the board; the
 * UI sub-controller then opens popups, the sheet or the screen from the same records. The fixtures
 * build on each other: one instance, two races, the screen, the screen over the framework's
 * windows. Assets have to be held before the validation or the opening that reads them.
 */
#include "base/Exceptions.h"
#include "base/Subscription.h"
#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/ui/Button.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "events/framework/ui/IEventsUiWindows.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "events_snakes_and_ladders/SnlModuleFixture.h"
#include "events_snakes_and_ladders/SnlRecordFixtures.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/events/FakePackagesDoor.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Core::Records::EventPackageType;
using Flag = SnakesAndLaddersEventFlags;
using Cells = std::vector<std::uint32_t>;
// Turns a flag into its mask, since the records keep their flags as plain 64-bit numbers.
constexpr std::uint64_t Bit(Flag flag) {
    return static_cast<std::uint64_t>(flag);
}

// Bundles that never open: only the levels package is checked here.
class NoBundles final : public SnakesAndLaddersBundleSource {
public:
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&,
                                                       std::uint32_t, const std::string&) override {
        return std::nullopt;
    }
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>&) override {
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    void UnloadUnusedAssets() override {}
};

template <class T>
std::vector<std::uint8_t> Encoded(const T& record, const Serialization::SerializationFacade& facade) {
    // An encoding failure becomes empty bytes here and shows up later, where a test asserts that
    // the package validated.
    auto bytes = facade.TrySerialize(record);
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

// Real instances over the type controller's common data and folder, with
// packages on a pretend disk that never finish downloading.
class SnlEventInstance : public SnlModuleFixture {
protected:
    SnlEventInstance() { Started(); }

    // GetMetaData comes first because it caches a record for a configuration not seen before. The
    // event works on that very record, which is why a test can change it through Meta() and find
    // the event's changes there. Initialize is a separate step after construction.
    std::shared_ptr<SnakesAndLaddersEvent> Make(const Core::Records::MasterConfigEvent& config) {
        _controller->CommonData().GetMetaData(config);
        auto event = std::make_shared<SnakesAndLaddersEvent>(
            SnakesAndLaddersEvent::Deps{_controller->FilesProvider(),
                                        _door,
                                        _bundles,
                                        nullptr,
                                        _controller->CommonData(),
                                        _rewardsBridge,
                                        _awardsBridge,
                                        Core::EventsTimerBehaviour::Instance(),
                                        _random,
                                        &RaceFixture::Now,
                                        [] { return std::uint8_t{1}; },
                                        {},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {}},
            config);
        event->Initialize();
        return event;
    }
    // The configuration of event 7 with its levels package at `levelsVersion`.
    static Core::Records::MasterConfigEvent Configured(std::uint32_t durationSec,
                                                       std::uint32_t levelsVersion = 0) {
        auto config = *Config(7);
        // Copying the configuration copies just the pointer to its Meta, so Meta gets a copy of
        // its own before the duration is changed; otherwise the change could reach whoever else
        // holds the same one.
        config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>(*config.Meta);
        config.Meta->DurationSec = durationSec;
        config.Packages[3].UpdatedAtUnix = levelsVersion;
        return config;
    }
    // Looked up afresh on each use, so the reference fits the list as it is now. Event 7 has to be
    // in the running list, as the pointer found is dereferenced.
    SnakesAndLaddersEventMetaData& Meta() { return *_controller->CommonData().FindRunningMetaData(7); }

    Testing::FakePackagesDoor _door;
    NoBundles _bundles;
};

// The duration may change while the event is Idle without a board: 3 days, then 5. An equal
// configuration must leave flags and updates alone. Two later levels versions, 100 and 200, leave
// one waiting update, as the newer replaces the older. With BalanceApplied set the 6 days are
// ignored and 5 stay.
TEST_F(SnlEventInstance, TheConfiguredDurationAndPackagesFollowTheConfigurationWhileTheyMay) {
    auto event = Make(Configured(3 * 86400));
    EXPECT_EQ(Meta().Duration, 3u * 86400) << "a new event takes the configured duration";
    EXPECT_EQ(event->GeneralState(), SnakesAndLaddersGeneralState::Idle);

    event->UpdateConfig(Configured(5 * 86400));
    EXPECT_EQ(Meta().Duration, 5u * 86400) << "Idle and no board yet";

    const auto unchanged = Meta().Flags;
    event->UpdateConfig(Configured(5 * 86400));
    EXPECT_EQ(Meta().Flags, unchanged);
    EXPECT_TRUE(Meta().PackagesData->Update.empty()) << "an equal configuration changes nothing";

    event->UpdateConfig(Configured(5 * 86400, 100));
    event->UpdateConfig(Configured(5 * 86400, 200));
    ASSERT_EQ(Meta().PackagesData->Update.size(), 1u) << "only the latest levels change waits";
    EXPECT_EQ(Meta().PackagesData->Update[0].UpdatedAtUnix, 200u);

    Meta().Flags |= Bit(Flag::BalanceApplied);
    // The levels version stays at 200, so the duration is the one thing that differs from the last
    // configuration.
    event->UpdateConfig(Configured(6 * 86400, 200));
    EXPECT_EQ(Meta().Duration, 5u * 86400) << "after the first board the duration stays";
}

TEST_F(SnlEventInstance, ADamagedProgressFileGivesANewBoardAtTheNextValidation) {
    const auto config = Configured(7 * 86400);
    // The record has to exist before Meta() can find it, and it is then set up as a race already
    // running. The three bytes must be on disk before Make, because the progress file is read as
    // the event is made.
    _controller->CommonData().GetMetaData(config);
    Meta().Flags |= Bit(Flag::BalanceApplied) | Bit(Flag::ConditionsPassed);
    Meta().StartDate = Now();
    Meta().Duration = 7 * 86400;
    fs::create_directories(ModuleFile("progresses"));
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream(ModuleFile("progresses/7"), std::ios::binary) << "abc";
    const auto& levels = config.Packages[3];
    ASSERT_EQ(levels.PackageType, static_cast<std::uint32_t>(EventPackageType::Levels));
    _door.Resources[Testing::FakePackagesDoor::TypeId(levels)] = {
        {"snl_balance", Encoded(ValidBalance(), SnakesAndLaddersBalanceSerializer())},
        {"snl_enemies", Encoded(ValidEnemies(), SnakesAndLaddersEnemiesSerializer())}};

    auto event = Make(config);
    // Validate is called directly, in place of a finished download. BalanceApplied claims a board
    // that the damaged file no longer holds, so this validation has to lay one from the package:
    // size 100, four opponents, the player on cell 1.
    event->PackagesController().ValidatorLevels().Validate();

    ASSERT_TRUE(event->IsLevelsValid());
    EXPECT_EQ(event->EventData()->Board->BoardSize, 100u);
    EXPECT_EQ(event->CellPosition(), 1u);
    EXPECT_FALSE(event->Progress()->IsComplete()) << "an empty board would have put the player past its end";
    EXPECT_EQ(event->EventData()->Enemies.size(), 4u);
    EXPECT_TRUE(event->Registrar().IsRegisteredLevels());
}

// As every module does: a cached package that fails its check is removed
// and asked for again at the next session, never kept and checked again at
// each start; the running event and its progress stay for when it is back.
TEST_F(SnlEventInstance, ADamagedLevelsPackageIsRemovedAndAskedForAgainKeepingTheEvent) {
    const auto config = Configured(7 * 86400);
    const auto& levels = config.Packages[3];
    // The same form as the pretend source's own keys, type id and version joined by a colon, so
    // that it can be looked up in Downloaded and in the text of Calls.
    const std::string key =
        Testing::FakePackagesDoor::TypeId(levels) + ":" + std::to_string(levels.UpdatedAtUnix);
    // The copy counts as downloaded, which makes its removal visible: the key is gone after the
    // failed check, and one request for the next session is logged. IsPackageValidated stays
    // false, and the second Validate below then looks at the new bytes.
    _door.Downloaded.insert(key);
    _door.Resources[Testing::FakePackagesDoor::TypeId(levels)] = {{"snl_balance", {0xFF, 0x00, 0x13}},
                                                                  {"snl_enemies", {0x02}}};
    auto event = Make(config);
    event->PackagesController().ValidatorLevels().Validate();

    EXPECT_FALSE(event->IsLevelsValid());
    EXPECT_FALSE(event->PackagesController().ValidatorLevels().IsPackageValidated())
        << "checked again when it arrives";
    EXPECT_FALSE(_door.Downloaded.contains(key)) << "the damaged copy is removed";
    EXPECT_EQ(std::ranges::count(_door.Calls, "request " + key + " next session"), 1);
    EXPECT_NE(_controller->CommonData().FindRunningMetaData(7), nullptr) << "the event keeps running";

    _door.Resources[Testing::FakePackagesDoor::TypeId(levels)] = {
        {"snl_balance", Encoded(ValidBalance(), SnakesAndLaddersBalanceSerializer())},
        {"snl_enemies", Encoded(ValidEnemies(), SnakesAndLaddersEnemiesSerializer())}};
    event->PackagesController().ValidatorLevels().Validate();
    EXPECT_TRUE(event->IsLevelsValid()) << "the fresh copy plays";
}

TEST_F(SnlEventInstance, ACompletedEventWithTimeLeftRestartsAsANewInstanceOverTheSameRecord) {
    SnakesAndLaddersController controller(SnakesAndLaddersControllerInitializationData{
        {}, _config, nullptr, {}, &_door, nullptr, &_random, nullptr, &_bundles});
    Core::EventInitializationData core;
    core.Rewards = &_rewardsBridge;
    core.Awards = &_awardsBridge;
    core.Timers = &Core::EventsTimerBehaviour::Instance();
    controller.Initialize(core);
    controller.SetEvents(Core::ConfiguredEvents{Config(7)});
    // Holding the first instance keeps its memory in use, so the second cannot happen to get the
    // same address and the comparison below means something.
    const auto first = controller.Processor().GetEvent(7);
    ASSERT_TRUE(first);
    auto& meta = *controller.CommonData().FindRunningMetaData(7);
    meta.GeneralState = SnakesAndLaddersGeneralState::Finished;
    meta.FinishReason = SnakesAndLaddersFinishReason::Complete;
    *meta.RestartsData = {12, 1, 0};
    meta.Flags |= Bit(Flag::BalanceApplied);
    // Taken before the restart, since the restart rewrites the record; the new run must share this
    // end and not get a full duration again.
    const std::uint32_t end = SnakesAndLaddersEventMetaDataExt::EndDate(meta);

    dynamic_cast<SnakesAndLaddersEvent&>(*first).States().OnBannerHide();
    const auto second = controller.Processor().GetEvent(7);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first) << "a new instance";
    // Looked up again, as the restart may have replaced the record that meta refers to.
    const auto& again = *controller.CommonData().FindRunningMetaData(7);
    EXPECT_EQ(again.RestartsData->RestartNumber, 1u);
    EXPECT_EQ(SnakesAndLaddersEventMetaDataExt::EndDate(again), end) << "the same end";
    EXPECT_EQ(again.GeneralState, SnakesAndLaddersGeneralState::IdleRestarted)
        << "until its packages register";
    // Masking both flags checks two things at once: BalanceApplied is cleared and IsRestarted is
    // set.
    EXPECT_EQ(again.Flags & (Bit(Flag::BalanceApplied) | Bit(Flag::IsRestarted)), Bit(Flag::IsRestarted))
        << "the next validation lays a new board";
    EXPECT_TRUE(controller.CommonData().Finish().FinishedEvents.empty());
    // The old instance is still inside OnBannerHide while it is replaced, so letting go of it is
    // left to the main-thread queue; at least one action must be waiting there.
    EXPECT_GE(Corvane::Core::GamehostMainThreadDispatcher::Drain(), 1u);
}

// The type controller making its own events: a first-seen configuration
// becomes a running instance, and its end files it for good from inside the
// instance's own call stack.
TEST_F(SnlEventInstance, TheControllerMakesItsOwnEventsAndFilesOneThatEnds) {
    SnakesAndLaddersController controller(SnakesAndLaddersControllerInitializationData{
        {}, _config, nullptr, {}, &_door, nullptr, &_random, nullptr, &_bundles});
    Core::EventInitializationData core;
    core.Rewards = &_rewardsBridge;
    core.Awards = &_awardsBridge;
    core.Timers = &Core::EventsTimerBehaviour::Instance();
    controller.Initialize(core);
    controller.SetEvents(Core::ConfiguredEvents{Config(7)});
    ASSERT_EQ(controller.GetCachedEvents(), std::vector<std::uint32_t>{7});
    EXPECT_EQ(States("new"), 1u);
    const auto* meta = controller.CommonData().FindRunningMetaData(7);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->StartDate, Now()) << "no start conditions: it starts now";
    EXPECT_EQ(meta->Duration, 7u * 86400);
    EXPECT_EQ(_door.Pending.size(), 4u) << "its four packages are asked for";

    // A raw pointer is enough: the processor holds the event, and when OnBannerHide ends it, the
    // release waits in the dispatcher, so the object is still alive while its own method unwinds.
    // The pointer is not used after that call.
    auto* event = dynamic_cast<SnakesAndLaddersEvent*>(controller.Processor().GetEvent(7).get());
    ASSERT_TRUE(event);
    event->States().OnBannerHide();
    EXPECT_TRUE(controller.Processor().Events().empty());
    EXPECT_EQ(controller.CommonData().FindRunningMetaData(7), nullptr);
    ASSERT_EQ(controller.CommonData().Finish().FinishedEvents.size(), 1u);
    EXPECT_EQ(controller.CommonData().Finish().FinishedEvents[0].EventId, 7u);
    // One removal for each of the event's four packages, matching the four asked for at the start.
    EXPECT_EQ(std::ranges::count_if(_door.Calls,
                                    [](const std::string& call) { return call.starts_with("remove "); }),
              4);
    EXPECT_GE(Corvane::Core::GamehostMainThreadDispatcher::Drain(), 1u)
        << "the instance is let go after its stack";
}

// Opening the race's screen: asked from the win screen, an event whose
// screen may not open answers false and leaves the open flags as they
// were; asked from anywhere else, the flags are the asker's even when the
// screen cannot open yet (its packages are not in).
TEST_F(SnlEventInstance, TheWinScreenAsksForTheScreenOnlyWhileItMayOpen) {
    // Apply changes a record that could otherwise open its screen. FlagsWritten tells whether the
    // open flags take the new request, which is a different question from success: the screen does
    // not open in any of these cases.
    struct Case {
        const char* Name;
        void (*Apply)(SnakesAndLaddersEventMetaData&);
        bool FromWinScreen;
        bool FlagsWritten;
    };
    const Case cases[] = {
        {"finished", [](auto& m) { m.GeneralState = SnakesAndLaddersGeneralState::Finished; }, true, false},
        {"before its start conditions", [](auto& m) { m.Flags &= ~Bit(Flag::ConditionsPassed); }, true,
         false},
        {"its banner shown after the finish", [](auto& m) { m.Flags |= Bit(Flag::BannerShownAfterFinish); },
         true, false},
        {"finished, asked from the menu",
         [](auto& m) { m.GeneralState = SnakesAndLaddersGeneralState::Finished; }, false, true},
        {"running, from the win screen, packages not in", [](auto&) {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A running race each time: the previous case's end would end
        // this instance as it starts.
        if (_controller->CommonData().FindRunningMetaData(7)) {
            Meta().GeneralState = SnakesAndLaddersGeneralState::Active;
        }
        const auto event = Make(Configured(7 * 86400));
        Meta().GeneralState = SnakesAndLaddersGeneralState::Active;
        // Assigned, not added to, so marks of the previous case such as BannerShownAfterFinish are
        // gone.
        Meta().Flags = Bit(Flag::ConditionsPassed);
        ASSERT_FALSE(event->IsTerminated());
        // Shows that the starting record is not refused, so a refusal after Apply comes from the
        // case's own change.
        ASSERT_EQ(SnakesAndLaddersEventMetaDataExt::ScreenRefusal(Meta(), false), std::nullopt);
        c.Apply(Meta());
        // A new sub-controller starts with both open flags down, and its windows getter gives
        // null, so no window can be involved.
        SubControllerUi ui(*_controller, &_controller->Themes(), [] { return nullptr; });
        EXPECT_FALSE(ui.TryOpenEventScreen(*event, c.FromWinScreen, true, "g_event_winscreen"));
        // Refused from the win screen, both flags stay false. Asked from the menu, the roll flag
        // is taken while the win-screen flag is false, because the asker was not the win screen.
        EXPECT_EQ(ui.IsOpenFromWinScreen(), c.FlagsWritten && c.FromWinScreen);
        EXPECT_EQ(ui.IsOpenWithRoll(), c.FlagsWritten);
    }
}

// Resources held under their names, else read from the shipped test
// bundles; every listed asset is present.
class HeldBundles final : public SnakesAndLaddersBundleSource {
public:
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&,
                                                       std::uint32_t, const std::string& name) override {
        // A held asset hides a shipped one of the same name, which is how a test swaps a single
        // asset and leaves the rest of the bundle as shipped.
        if (const auto found = Assets.find(name); found != Assets.end()) {
            return found->second;
        }
        // The shipped test bundles, whichever package holds the name.
        for (const char* folder : {"banner", "resources", "texts"}) {
            std::ifstream file(fs::path(TALLYRUN_TEST_DATA) / "snl/bundles" / folder / (name + ".json"),
                               std::ios::binary);
            if (file) {
                return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
            }
        }
        return std::nullopt;
    }
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>& resources) override {
        // The map comes with the names to check as its keys; each is marked as present, so
        // validation can go on to read the assets themselves.
        for (auto& [name, held] : resources) {
            held = true;
        }
        return true;
    }
    bool HasViewTemplate(const std::string&) const override { return true; }
    void UnloadUnusedAssets() override {}
    std::map<std::string, std::vector<std::uint8_t>> Assets;
};

// A resources bundle whose every path names a held asset.
std::vector<std::uint8_t> ResourcesBundle(bool useActionSheet) {
    // The object is left open here and closed after the loop; the paths are added with a leading
    // comma, so there has to be a member before the first one.
    std::string text = R"({"PlacePalette": {"_default": {"ColorText": "#FFFFFFFF"}}, "UseActionSheet": )";
    text += useActionSheet ? "true" : "false";
    for (const char* path :
         {"TutorialsPath", "RewardsPath", "ScreenSettingsPath", "WinScreenWidgetContentPath",
          "WinScreenPromoWidgetScriptablePath", "WinScreenWalletWidgetScriptablePath",
          "AppIconScriptablePath", "FinishContentWinPath", "FinishContentCompletePath",
          "FinishContentLosePath", "UiSceneSettingsPath", "ThemesPath", "SoundsPath"}) {
        text += std::string(R"(, ")") + path + R"(": "held")";
    }
    text += "}";
    return {text.begin(), text.end()};
}

// Themes that know every colour but the ones named.
class ThemesWithout final : public Core::CommonEventThemesController {
public:
    // Views are kept, not copies of the text, so the keys must outlive the themes; the callers
    // pass named constants.
    explicit ThemesWithout(std::vector<std::string_view> missing)
        : Core::CommonEventThemesController(104), _missing(std::move(missing)) {}
    using Core::CommonEventThemesController::GetColor;
    // The three colour channels differ, so a test that reads green or blue can tell that the right
    // channel arrived. A missing key gives no value, whatever the other arguments are.
    std::optional<Engine::Color> GetColor(std::uint32_t, std::string_view key, bool, bool) const override {
        if (std::ranges::find(_missing, key) != _missing.end()) {
            return std::nullopt;
        }
        return Engine::Color{0.25f, 0.5f, 0.75f, 1};
    }

private:
    std::vector<std::string_view> _missing;
};

// Every window the sub-controller opens is logged and stands as a bare
// component of its type, so an open reads as a success.
class StandInWindows final : public Corvane::Fakes::FakeWindowsManager {
public:
    VaneUI::WindowControllerPtr OpenWithArgument(const ::Corvane::Core::TypeKey& type,
                                                 const std::function<void(VaneUI::IWindowController&)>&,
                                                 std::shared_ptr<VaneUI::IWindowTransition>, bool) override {
        Calls.push_back("Open " + type.ShortName());
        // The window is a child of this component's object and goes with it, so the pointers
        // returned below carry a deleter that does nothing.
        Engine::GameObject* window = Engine::GameObject::Create(type.ShortName(), transform());
        // The finish popup has a type of its own here; another type asked for stands as a restart
        // popup, and the set-up callback is not run for either.
        if (type == ::Corvane::Core::TypeKey::Of<Core::CommonFinishPopupVc>()) {
            return {window->AddComponent<Core::CommonFinishPopupVc>(), [](auto*) {}};
        }
        return {window->AddComponent<SnakesAndLaddersRestartPopupVc>(), [](auto*) {}};
    }
};

// Races 7 and 8 made by the type controller, every package of each one
// validated, so both show their full UI.
class SnlRaces : public SnlEventInstance {
protected:
    // Both races are made before either is validated. Race 8's level bytes are put in place even
    // when it waits, so a later Validate(8) is all it takes to complete it. _frameworkUi and
    // _race8Waits are read here and must be set before the call.
    void Launch(std::shared_ptr<Core::IEventSounds> sounds = nullptr) {
        _races = std::make_unique<SnakesAndLaddersController>(SnakesAndLaddersControllerInitializationData{
            {}, _config, nullptr, {}, &_door, nullptr, &_random, nullptr, &_held, std::move(sounds)});
        Core::EventInitializationData core;
        core.Rewards = &_rewardsBridge;
        core.Awards = &_awardsBridge;
        core.Timers = &Core::EventsTimerBehaviour::Instance();
        core.Ui = _frameworkUi;
        _races->Initialize(core);
        _races->SetEvents(Core::ConfiguredEvents{Config(7), Config(8)});
        for (const std::uint32_t id : {7u, 8u}) {
            const auto config = Config(id);
            _door.Resources[Testing::FakePackagesDoor::TypeId(config->Packages[3])] = {
                {"snl_balance", Encoded(ValidBalance(), SnakesAndLaddersBalanceSerializer())},
                {"snl_enemies", Encoded(ValidEnemies(), SnakesAndLaddersEnemiesSerializer())}};
            if (id == 7 || !_race8Waits) {
                Validate(id);
            }
        }
    }
    // Runs the four validators by hand in place of the downloads; the race can show its full UI
    // once they have passed.
    void Validate(std::uint32_t id) {
        SnakesAndLaddersEvent& race = Race(id);
        race.PackagesController().ValidatorBanner().Validate();
        race.PackagesController().ValidatorResources().Validate();
        race.PackagesController().ValidatorLocalization().Validate();
        race.PackagesController().ValidatorLevels().Validate();
    }
    // Asks the processor each time, so it finds the instance now in charge of the id.
    SnakesAndLaddersEvent& Race(std::uint32_t id) {
        return *dynamic_cast<SnakesAndLaddersEvent*>(_races->Processor().GetEvent(id).get());
    }

    // Declared before _races and so destroyed after it, since the controller is given a pointer to
    // these bundles.
    HeldBundles _held;
    // The framework's UI the races get; null: none.
    Core::SubControllerUi* _frameworkUi = nullptr;
    // Race 8's packages stay unvalidated: it cannot show its full UI yet.
    bool _race8Waits = false;
    std::unique_ptr<SnakesAndLaddersController> _races;
};

// The two races over stand-in windows, with assets that only need to exist.
class SnlTwoRaces : public SnlRaces {
protected:
    SnlTwoRaces() {
        // The assets come before Launch, which validates both races and reads them. "held" is the
        // one name the paths point to, and a single byte is enough for it to exist.
        _held.Assets["SnakesAndLaddersEventBundleData.asset"] = ResourcesBundle(false);
        _held.Assets["SnakesAndLaddersEventBannerData.asset"] = Text(
            R"({"BannerPhonePath": "held", "BannerTabletPath": "", "LocalizationsPath": "held", "ThemesPath": "held"})");
        _held.Assets["SnakesAndLaddersLocalizationFiles_Full.asset"] = {1};
        _held.Assets["held"] = {1};
        Launch();
        _windows = Engine::GameObject::Create("Windows")->AddComponent<StandInWindows>();
    }
    ~SnlTwoRaces() override { Engine::Object::DestroyImmediate(_windows->gameObject()); }

    static std::vector<std::uint8_t> Text(std::string_view text) { return {text.begin(), text.end()}; }

    StandInWindows* _windows = nullptr;
};

// The start screen's one popup: a finished race's finish popup goes before
// another race's restart popup whichever comes first in the list, and the
// restart popup shows once no finish is waiting.
TEST_F(SnlTwoRaces, AFinishPopupGoesBeforeAnotherRacesRestartPopupInEitherOrder) {
    // Both races must be able to show their UI and be Active, or a case could pass because one of
    // them was not a candidate at all.
    for (const std::uint32_t id : {7u, 8u}) {
        ASSERT_TRUE(Race(id).IsCanShowFullUi()) << id;
        ASSERT_EQ(Race(id).MetaData().GeneralState, SnakesAndLaddersGeneralState::Active) << id;
    }
    struct Case {
        std::uint32_t Finished; // 0: none
        std::uint32_t Restarted;
        Strings Calls;
    };
    const Case cases[] = {
        {7, 8, {"Open CommonFinishPopupVc"}},
        {8, 7, {"Open CommonFinishPopupVc"}},
        {0, 8, {"Open SnakesAndLaddersRestartPopupVc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("finished " + std::to_string(c.Finished) + ", restarted " + std::to_string(c.Restarted));
        for (const std::uint32_t id : {7u, 8u}) {
            auto& meta = Race(id).MetaData();
            // Each case sets the state and flags of both races anew. The popup-shown marks have to
            // go too, or a popup shown in the case before could be held back.
            meta.GeneralState = id == c.Finished ? SnakesAndLaddersGeneralState::Finished
                                                 : SnakesAndLaddersGeneralState::Active;
            meta.Flags &=
                ~(Bit(Flag::FinishPopupShown) | Bit(Flag::RestartPopupShown) | Bit(Flag::IsRestarted));
            if (id == c.Restarted) {
                meta.Flags |= Bit(Flag::IsRestarted);
            }
        }
        _windows->Calls.clear();
        SubControllerUi ui(*_races, &_races->Themes(), [this] { return _windows; });
        EXPECT_TRUE(ui.TryShowPopup({}));
        EXPECT_EQ(_windows->Calls, c.Calls);
    }
}

// The continue-or-restart sheet's colours come from the race's themes once
// its resources ask for the sheet; a theme without one of them gives no
// sheet colours and one report naming what is missing.
TEST_F(SnlTwoRaces, TheActionSheetColoursNeedTheBundlesAskAndEveryTheme) {
    namespace Keys = Constants::Themes::KeysActionSheet;
    // In the first case the separator is missing too, yet nothing is reported, because the bundle
    // did not ask for the sheet. The last case names its keys in the opposite order from its
    // message, which shows that the sheet's order decides.
    struct Case {
        const char* Name;
        bool UseActionSheet;
        std::vector<std::string_view> Missing;
        bool Colours;
        std::vector<std::string> Reports;
    };
    const Case cases[] = {
        {"not asked for", false, {Keys::Separator}, false, {}},
        {"every colour", true, {}, true, {}},
        {"only the separator missing",
         true,
         {Keys::Separator},
         false,
         {"action sheet. has no values for: separator"}},
        {"two missing, in the sheet's order",
         true,
         {Keys::Separator, Keys::TextDefault},
         false,
         {"action sheet. has no values for: text_default,separator"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _held.Assets["SnakesAndLaddersEventBundleData.asset"] = ResourcesBundle(c.UseActionSheet);
        Race(7).PackagesController().ValidatorResources().Validate();
        ASSERT_TRUE(Race(7).Bundle()) << "the resources validated";
        // Opened after the validation, so it holds just what asking for the sheet reports.
        Fakes::ScopedRecordingAnalytics recorder;
        const ThemesWithout themes(c.Missing);
        SubControllerUi ui(*_races, &themes, [] { return nullptr; });
        const auto sheet = ui.GetActionSheetData(7);
        EXPECT_EQ(sheet != nullptr, c.Colours);
        if (sheet) {
            EXPECT_FLOAT_EQ(sheet->Separator.b, 0.75f);
            EXPECT_FLOAT_EQ(sheet->TextDefault.g, 0.5f);
        }
        std::vector<std::string> reports;
        for (const auto& report : recorder->EventsNamed("game_handled_exception")) {
            reports.push_back(report.Param("message").value_or(""));
            EXPECT_EQ(report.Param("source"), "packages");
            EXPECT_EQ(report.Param("object"), "ev_7_resources_72");
        }
        // Comparing the whole list also fails on a report too many, so two missing keys have to
        // share one report.
        EXPECT_EQ(reports, c.Reports);
    }
}

// The popups' icon: the bundle's own when its data asks for it and both its
// icon asset and the picture it names are in the resources package, else
// the module's, so a popup never goes without one for a bundle at fault.
TEST_F(SnlTwoRaces, ThePopupIconIsTheBundlesWhenAskedAndThereElseTheModules) {
    std::ifstream file(fs::path(TALLYRUN_TEST_DATA) / "snl_icon.png", std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(png.empty());
    // Made from the same picture the bundle names, so size cannot tell the two apart; the bundle's
    // icon is known by being a different object.
    const auto moduleIcon = Engine::TextureLoader::SpriteFromPngBytes(png);
    ASSERT_NE(moduleIcon, nullptr);
    enum class Expect { Bundle, Module, None };
    struct Case {
        const char* Name;
        bool Asks;
        const char* IconAsset; // null: not in the package
        bool PictureIsPng;
        bool HasModuleIcon;
        Expect Icon;
    };
    const Case cases[] = {
        {"not asked for", false, R"({"AppIconForPopups": "snl_icon"})", true, true, Expect::Module},
        {"asked for and there", true, R"({"AppIconForPopups": "snl_icon"})", true, true, Expect::Bundle},
        {"no icon asset", true, nullptr, true, true, Expect::Module},
        {"an icon asset that does not read", true, "[1]", true, true, Expect::Module},
        {"a picture that is no PNG", true, R"({"AppIconForPopups": "snl_icon"})", false, true,
         Expect::Module},
        {"the bundle's missing and no module icon", true, nullptr, true, false, Expect::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto bytes = ResourcesBundle(false);
        std::string bundle(bytes.begin(), bytes.end());
        const std::string held = R"("AppIconScriptablePath": "held")";
        // The held name is swapped for one of its own, so the icon asset can be absent or broken
        // without touching the other paths. The extra member goes in just before the closing
        // brace, the last character.
        bundle.replace(bundle.find(held), held.size(), R"("AppIconScriptablePath": "snl_icon_asset")");
        bundle.insert(bundle.size() - 1,
                      std::string(R"(, "UseCustomPopupIconFromBundle": )") + (c.Asks ? "true" : "false"));
        _held.Assets["SnakesAndLaddersEventBundleData.asset"] = Text(bundle);
        // Removed first, or an asset from the case before would still be found in a case that has
        // none.
        _held.Assets.erase("snl_icon_asset");
        if (c.IconAsset) {
            _held.Assets["snl_icon_asset"] = Text(c.IconAsset);
        }
        // Something is held under the picture's name in each case, so a fall back to the module's
        // icon comes from the setting, the icon asset or unreadable bytes.
        _held.Assets["snl_icon"] = c.PictureIsPng ? png : Text("not a picture");
        Race(7).PackagesController().ValidatorResources().Validate();
        ASSERT_TRUE(Race(7).Bundle()) << "the resources validated";

        SubControllerUi ui(*_races, &_races->Themes(), [] { return nullptr; });
        if (c.HasModuleIcon) {
            ui.SetAppIconForPopups(moduleIcon);
        }
        const auto icon = ui.GetAppIcon(Race(7));
        switch (c.Icon) {
        case Expect::Bundle:
            ASSERT_NE(icon, nullptr);
            EXPECT_NE(icon, moduleIcon);
            EXPECT_EQ(icon->rect().width, moduleIcon->rect().width) << "the same picture, loaded anew";
            break;
        case Expect::Module:
            EXPECT_EQ(icon, moduleIcon);
            break;
        case Expect::None:
            EXPECT_EQ(icon, nullptr);
            break;
        }
    }
}

// Race 7's screen on the game's windows, its assets read from the shipped
// test bundles, its tutorial seen before, its sounds recorded.
class SnlRaceScreen : public SnlRaces {
protected:
    // Launch goes first because the sub-controller is built on _races, and the tutorial mark is
    // set in that controller's common data. Without the mark the tutorial would count as not yet
    // shown.
    void Build() {
        Launch(_sounds);
        RegisterEventScreen();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        scene->Phone().AddViewController(
            Engine::TemplateReference::ByName(SnakesAndLaddersEventScreenVc::TemplateName));
        _canvas = Engine::GameObject::Create("WindowsCanvas");
        _canvas->rectTransform()->SetSizeDelta({375, 667});
        _canvas->AddComponent<Engine::Canvas>();
        _manager = _canvas->AddComponent<VaneUI::WindowsManager>();
        _manager->Initialize(scene, nullptr);
        _scene = scene;
        _ui = std::make_unique<SubControllerUi>(*_races, &_races->Themes(), [this] { return _manager; });
        _races->CommonData().Common().Flags |=
            static_cast<std::uint64_t>(SnakesAndLaddersCommonFlags::TutorialShown);
    }
    // The two settings are stored before Build, since Launch reads them. The members below have
    // their initial values by then, so _sounds can already be handed over.
    explicit SnlRaceScreen(bool race8Waits = false, Core::SubControllerUi* frameworkUi = nullptr) {
        _race8Waits = race8Waits;
        _frameworkUi = frameworkUi;
        Build();
    }
    // The windows go first, while the races and the sub-controller behind them still exist.
    ~SnlRaceScreen() override { Engine::Object::DestroyImmediate(_canvas); }

    // Forty frames of 0.05 s give the opening two seconds to finish. The cast gives null when
    // another window is on top, so callers assert on the result.
    SnakesAndLaddersEventScreenVc* Open() {
        EXPECT_TRUE(_ui->OpenEventScreen(7, "g_event_banner_active"));
        Frames(40);
        return dynamic_cast<SnakesAndLaddersEventScreenVc*>(_manager->GetTop().get());
    }
    void Frames(int count) {
        // Many short steps rather than one long one, so that what moves frame by frame can pass
        // through its stages.
        for (int i = 0; i < count; ++i) {
            Run(0.05);
        }
    }

    std::shared_ptr<RecordingSounds> _sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<VaneUI::UiSceneSettings> _scene;
    Engine::GameObject* _canvas = nullptr;
    VaneUI::WindowsManager* _manager = nullptr;
    std::unique_ptr<SubControllerUi> _ui;
};

// A roll plays the click and the die at once and a step per cell walked;
// landing on a reward plays the reward sound once, landing on the last
// cell the finish sound once, and a plain cell neither.
TEST_F(SnlRaceScreen, ARollPlaysTheDieThenTheRewardOrTheFinishSoundOnLanding) {
    struct Case {
        const char* Name;
        std::uint32_t From;
        bool Rewards;        // on each of the six cells ahead
        std::string Landing; // "": none
    };
    const Case cases[] = {
        {"onto a reward", 5, true, "events_snl_reward_7"},
        {"onto a plain cell", 5, false, ""},
        {"onto the last cell", 99, false, "events_snl_finish_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The event gives out its data as const; the cast lets the test set up a position without
        // having to play up to it.
        auto& data = const_cast<SnakesAndLaddersEventData&>(*Race(7).EventData());
        data.Progress->Dices = 5;
        data.Progress->CellPosition = c.From;
        data.Board->AvailableRewards.clear();
        // With rewards on the six cells ahead, 6 to 11 from cell 5, a roll of 1 to 6 lands on one
        // of them. From 99 on a board of 100 each roll reaches the last cell.
        for (std::uint32_t cell = c.From + 1; c.Rewards && cell <= c.From + 6; ++cell) {
            data.Board->AvailableRewards.push_back({static_cast<std::uint16_t>(cell), 2, 5});
        }
        // Before the screen opens: it draws the pieces where they stand.
        SnakesAndLaddersEventScreenVc* screen = Open();
        ASSERT_NE(screen, nullptr);
        // Drops what the opening itself may have played, so the list starts with the press.
        _sounds->Played.clear();
        screen->_rollButton->onClick().Invoke();
        ASSERT_EQ(_sounds->Played, (Strings{"", "events_snl_dice_7"})) << "the click, then the die";
        Frames(100);
        const auto walked = data.Progress->CellPosition - c.From;
        ASSERT_GE(walked, 1u);
        // Finds the first sound that is neither the click, the die nor a step; that must be the
        // landing's. The count below then makes sure there is no second one.
        const auto landing = std::ranges::find_if(_sounds->Played, [](const std::string& id) {
            return !id.empty() && id != "events_snl_dice_7" && id != "events_snl_step_7";
        });
        EXPECT_EQ(landing == _sounds->Played.end() ? "" : *landing, c.Landing);
        EXPECT_EQ(std::ranges::count_if(_sounds->Played,
                                        [](const std::string& id) {
                                            return id == "events_snl_reward_7" || id == "events_snl_finish_7";
                                        }),
                  c.Landing.empty() ? 0 : 1);
        if (landing != _sounds->Played.end()) {
            // After a walk of 4 cells at least 3 steps must come before the landing sound; the
            // step onto the last cell may come together with it.
            EXPECT_GE(std::count(_sounds->Played.begin(), landing, "events_snl_step_7"),
                      static_cast<std::ptrdiff_t>(walked) - 1)
                << "the landing sound comes as the walk ends";
        }
        // Closed and given time to go, so the next case gets a screen drawn from its own position.
        _manager->CloseAll();
        Frames(10);
    }
}

// The screen's tutorial button reports its press as the screen's tutorial
// action before the tutorial opens.
TEST_F(SnlRaceScreen, TheTutorialButtonReportsTheScreensTutorialAction) {
    SnakesAndLaddersEventScreenVc* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Opening the screen may report actions of its own, so the press is measured as one more than
    // the count up to now.
    const auto before = _recorder->EventsNamed("lo_screen_action").size();
    screen->_tutorialButton->onClick().Invoke();
    const auto actions = _recorder->EventsNamed("lo_screen_action");
    ASSERT_EQ(actions.size(), before + 1);
    EXPECT_EQ(actions.back().Param("type"), "ge_screen");
    EXPECT_EQ(actions.back().Param("action"), "tutorial");
}

// With the game's pictures the board's cup, torches, snakes and ladders are
// its drawings (each the size it is drawn at), not blocks: a snake from
// each portal's entrance to its exit, a ladder along each rope.
TEST_F(SnlRaceScreen, TheBoardsCupTorchesSnakesAndLaddersAreTheGamesDrawings) {
    // Registers the screen again, this time with the folder of pictures; it has to happen before
    // Open, which builds the screen.
    RegisterEventScreen(std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets");
    SnakesAndLaddersEventScreenVc* screen = Open();
    ASSERT_NE(screen, nullptr);
    const Engine::Transform* board = screen->_board.Get();
    const SnakesAndLaddersEventBoardData& data = *Race(7).EventData()->Board;
    struct Part {
        std::string Path;
        Engine::Vector2 Picture;
    };
    std::vector<Part> parts = {{"Cell" + std::to_string(data.BoardSize) + "/Cup", {68, 60}}};
    for (const auto& mover : data.Movers) {
        // Movers are named by their ends, so a rope from 6 to 14 would be "Rope6-14".
        const std::string name = std::to_string(mover.From) + "-" + std::to_string(mover.To);
        if (mover.MoverType == SnakesAndLaddersMoverType::Portal) {
            parts.push_back({"Snake" + name, {48, 192}});
        } else if (mover.MoverType == SnakesAndLaddersMoverType::Rope) {
            parts.push_back({"Rope" + name, {32, 192}});
        }
    }
    for (const auto& [kind, cells] : data.Decors) {
        for (const std::uint32_t cell : cells) {
            if (kind == 2) {
                parts.push_back({"Torch" + std::to_string(cell), {20, 60}});
                parts.push_back({"Torch" + std::to_string(cell) + "/Flame", {20, 32}});
            }
        }
    }
    // Guards the loop below: a board without snakes, ropes or torches would leave it little to
    // look at and let it pass.
    for (const char* kind : {"Snake", "Rope", "Torch"}) {
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const Part& p) { return p.Path.starts_with(kind); }))
            << "race 7's board has a " << kind;
    }
    for (const Part& part : parts) {
        SCOPED_TRACE(part.Path);
        const Engine::Transform* object = board;
        // Walks the path one name at a time: "Cell100/Cup" gives "Cell100", then "Cup", and then
        // the start lies past the end. A name not found makes object null and ends the walk, which
        // the assertion below reports.
        for (std::size_t at = 0; object && at <= part.Path.size();) {
            const std::size_t slash = std::min(part.Path.find('/', at), part.Path.size());
            object = object->Find(part.Path.substr(at, slash - at));
            at = slash + 1;
        }
        ASSERT_NE(object, nullptr);
        const auto* image = object->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->sprite(), nullptr) << "a drawing, not a plain block";
        EXPECT_EQ((Engine::Vector2{image->sprite()->rect().width, image->sprite()->rect().height}),
                  part.Picture);
        EXPECT_EQ(object->Find("Foot"), nullptr) << "the drawn cup has its own foot";
    }
}

// The settings' templates: one registered is built in the drawn part's
// place; the names the game has no template for (the content's bundle
// objects) keep the drawn parts, say nothing to the player and are told in
// one log line.
TEST_F(SnlRaceScreen, ARegisteredSettingsTemplateIsBuiltAndTheUnknownOnesAreDrawnAndLoggedOnce) {
    // The template makes one child with a name of its own, by which the test knows that the
    // registered look was built and not the drawn one.
    Engine::TemplateRegistry::Register("Test.Cell", [](Engine::Transform* parent) {
        return Engine::GameObject::Create("CellLook", parent);
    });
    // User and enemy share the unknown name "Pieces/User" and the top block has another, so the
    // log line is expected to give two names, the block's first.
    const std::string_view settings = R"({"ScrollSettings": {
        "BlocksSettings": {"TemplateRegular": "Test.Cell", "TemplateTop": "Blocks/Top"},
        "PlayersSettings": {"TemplateUser": "Pieces/User", "TemplateEnemy": "Pieces/User"}}})";
    // Held under the name the bundle uses for its screen settings, this hides the shipped file.
    // The races are validated by now; the settings are read when the screen opens.
    _held.Assets["snl_screen_settings"] = {settings.begin(), settings.end()};
    std::vector<std::string> lines;
    const auto listening =
        Log::LineWritten().Subscribe([&](Log::LogType, const std::string& text, const std::string&) {
            // Other parts of the game may log while the screen opens; just the lines that name
            // this module count towards the one expected.
            if (text.find("snakes and ladders") != std::string::npos) {
                lines.push_back(text);
            }
        });
    SnakesAndLaddersEventScreenVc* screen = Open();
    ASSERT_NE(screen, nullptr);
    const Engine::Transform* board = screen->_board.Get();
    const Engine::Transform* cell = board->Find("Cell2");
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->Find("CellLook"), nullptr) << "the registered template";
    EXPECT_NE(cell->Find("Number"), nullptr);
    EXPECT_EQ(board->Find("Cell1")->Find("CellLook"), nullptr) << "the first cell has its own template";
    const Engine::Transform* user = board->Find("UserPiece");
    ASSERT_NE(user, nullptr);
    EXPECT_NE(user->Find("Chunk")->Find("Body")->Find("Eye"), nullptr) << "the drawn piece";
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("\"Blocks/Top\", \"Pieces/User\""), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("Test.Cell"), std::string::npos);
}

// Three of an opponent's throws come due together while the screen shows:
// the cells of the first two are picked up at once and the piece makes
// one move, the last throw's.
TEST_F(SnlRaceScreen, ThreeCaughtUpThrowsGiveTwoPickupsAndOneMove) {
    auto& data = const_cast<SnakesAndLaddersEventData&>(*Race(7).EventData());
    ASSERT_GE(data.Enemies.size(), 2u);
    auto& enemy = data.Enemies[0];
    ASSERT_GE(enemy.Throws.size(), 4u);
    const std::uint32_t due = enemy.Throws[0].Date;
    enemy.CellPosition = 5;
    enemy.Throws.resize(3); // its timer is armed for the first date
    // The three share the first throw's date, so they come due together, each one cell on: from 5
    // to 6, 7 and 8.
    for (std::uint32_t i = 0; i < 3; ++i) {
        enemy.Throws[i] = {due, 1, 6 + i, 6 + i};
    }
    for (std::size_t other = 1; other < data.Enemies.size(); ++other) {
        data.Enemies[other].Throws.clear(); // their timers find nothing to throw
    }
    // Gifts lie on the two cells passed and on 9, beyond the last throw; 8, where the piece ends,
    // has none, so exactly two pickups are expected.
    data.Board->AvailableRewards = {{6, 2, 5}, {7, 2, 5}, {9, 2, 5}};
    std::vector<Cells> moves;
    const Base::Subscription moved = Race(7).Progress()->Enemies().EnemyPositionChanged.Subscribe(
        [&moves](std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t final, const Cells& visited) {
            // Joins the visited cells and the final one into one row per callback: {6, 7} and 8
            // become {6, 7, 8}, and a second callback would add a second row.
            moves.push_back(visited);
            moves.back().push_back(final);
        });
    Race(7).States().OnBannerShown(); // the opponents start with the banner
    SnakesAndLaddersEventScreenVc* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto gift = [screen](std::uint32_t cell) {
        // The holders are numbered from 0, so cell 6 is "holder-cell-5".
        return screen->_board->Find("holder-cell-" + std::to_string(cell - 1)) != nullptr;
    };
    ASSERT_TRUE(gift(6) && gift(7) && gift(9));
    ASSERT_TRUE(Race(7).Progress()->Enemies().HasPendingTimer());
    // The throws must still lie ahead, with a timer waiting, or they would already have been
    // caught up silently at the launch.
    ASSERT_LT(Now(), due);
    // Away while they came due: the game checks its timers as it comes back.
    _host.SetFocus(false);
    Run(due - Now());
    _host.SetFocus(true);
    Frames(60);
    EXPECT_EQ(moves, (std::vector<Cells>{{6, 7, 8}})) << "one move to 8, over 6 and 7";
    EXPECT_FALSE(gift(6));
    EXPECT_FALSE(gift(7));
    EXPECT_TRUE(gift(9)) << "no other gift is taken";
    EXPECT_EQ(enemy.CellPosition, 8u);
}

// The framework's loading screen and alerts, each kept for the test to see.
class LoadingAndAlerts final : public Core::NoEventsUiWindows {
public:
    bool CloseLoadingScreen() override { return true; }
    // Answers true, as if the alert were shown, and drops both callbacks, so nothing is retried or
    // cancelled behind the test's back.
    bool ShowAlertPopup(Core::Analytics::EventsAlertPopupType type, std::function<void()>,
                        std::function<void()>, Core::Analytics::OpenPlacement,
                        const Core::Analytics::AnalyticsEventMeta&, std::uint32_t,
                        const Core::Analytics::AnalyticsParameters&, bool, int, bool) override {
        Shown.push_back(type == Core::Analytics::EventsAlertPopupType::NoInternet ? "no internet alert"
                                                                                  : "other alert");
        return true;
    }
    bool ShowLoadingScreen(std::function<void()>, const Core::Analytics::AnalyticsEventMeta&) override {
        Shown.emplace_back("loading");
        return true;
    }
    Strings Shown;
};

// The game's screens, none of them asked for here.
class NoGameScreens final : public Core::IEventsAdapterUi {
public:
    VaneUI::IWindowsManager& GetWindowsManager() override {
        // The return type is a reference, so there is no null to give; throwing shows at once if
        // something does ask for the windows.
        throw Base::InvalidOperationException("no scene");
    }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}
};

// The framework's UI over the recording windows, made before the races.
struct FrameworkWindows {
    // The body runs after the members below are built, so it may pass them on. Framework is
    // declared last and goes first, while the windows, screens and desk it was given still exist.
    FrameworkWindows() { Framework.Ui().Initialize(nullptr, SettingsUi, Screens, Desk, &Windows); }
    LoadingAndAlerts Windows;
    NoGameScreens Screens;
    Corvane::Fakes::FakeSupportDesk Desk;
    std::shared_ptr<Core::Settings::EventCoreSettingsUiScriptable> SettingsUi =
        std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>();
    Core::EventsController Framework;
};

// Race 8 whose packages are not all in yet, over the framework's windows.
class SnlRaceWaiting : private FrameworkWindows, public SnlRaceScreen {
protected:
    SnlRaceWaiting() : SnlRaceScreen(true, &Framework.Ui()) {}
    Strings& Shown() { return Windows.Shown; }
    bool ScreenShows() const {
        return dynamic_cast<SnakesAndLaddersEventScreenVc*>(_manager->GetTop().get()) != nullptr;
    }
};

// A reminder's tap for a race whose packages are still coming shows the
// loading screen instead of nothing; the screen opens once they are in, and
// a download that fails offline shows the no-internet alert instead.
TEST_F(SnlRaceWaiting, ARaceStillDownloadingShowsTheLoadingScreenThenItsScreenOrTheOfflineAlert) {
    ASSERT_FALSE(Race(8).IsCanShowFullUi());
    // True here means that the request was taken up, not that the race's screen is open; the
    // checks that follow keep the two apart.
    EXPECT_TRUE(_ui->OpenEventScreen(8, "g_event_reminder")) << "the loading screen stands for it";
    EXPECT_EQ(Shown(), Strings{"loading"});
    Frames(10);
    EXPECT_FALSE(ScreenShows());

    // One of the pending packages answers that there is no internet. That ends the wait: the alert
    // follows the loading screen in the list and the race's screen does not open.
    const auto levels = Config(8)->Packages[3];
    ASSERT_TRUE(_door.Pending.contains(Testing::Key(levels)));
    _door.Answer(levels, Core::PackageCallbackReason::NoInternet);
    EXPECT_EQ(Shown(), (Strings{"loading", "no internet alert"}));
    EXPECT_FALSE(ScreenShows());

    // Asked again once the packages are in: the screen at once.
    Validate(8);
    ASSERT_TRUE(Race(8).IsCanShowFullUi());
    EXPECT_TRUE(_ui->OpenEventScreen(8, "g_event_reminder"));
    Frames(40);
    EXPECT_TRUE(ScreenShows());
    EXPECT_EQ(Shown().size(), 2u) << "no second loading screen";
}

// Here OpenEventScreen is called once: the request is remembered while the loading screen stands,
// and the packages becoming valid opens the screen without a second call.
TEST_F(SnlRaceWaiting, TheScreenOpensByItselfWhenThePackagesComeInWhileTheLoadingScreenShows) {
    ASSERT_FALSE(Race(8).IsCanShowFullUi());
    EXPECT_TRUE(_ui->OpenEventScreen(8, "g_event_reminder"));
    EXPECT_EQ(Shown(), Strings{"loading"});
    Validate(8);
    Frames(40);
    EXPECT_TRUE(ScreenShows());
    EXPECT_EQ(Shown(), Strings{"loading"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
