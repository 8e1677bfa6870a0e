// The event-module table's walk: each module's type and win-screen card
// rules reach the framework, and a module whose rules name a mode the game
// does not have is left out with one error line while the others run.
#include "app/context/EventModuleInstallers.h"
#include "core/di/ContextBase.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "events_framework/FakeEventType.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Corvane;
using Tallyrun::EventModuleInstalled;
using Tallyrun::EventModuleInstaller;
using VaneUI::Widgets::VaneWidgetSetup;
using VaneUI::Widgets::WidgetProviderMode;

// What the fake types note, kept by the test's runtime.
struct TypeNotes {
    std::vector<std::string> Lines;
};

template <std::uint32_t Id> EventModuleInstalled Module(std::vector<VaneWidgetSetup> setups) {
    // Binding by reference hands the fake type the runtime's own list; a local copy would end with
    // this function while the returned type lives on.
    auto& notes = Core::Runtime::Current().GetOrCreate<TypeNotes>().Lines;
    return {std::make_shared<Tallyrun::Events::Core::Testing::FakeEventType>("type" + std::to_string(Id), Id,
                                                                             "1.0.0", notes),
            std::move(setups)};
}

EventModuleInstalled Cards(Core::ContextBase&, const Tallyrun::EventModuleInstallDeps&) {
    // Level modes 1 and 3 and game modes 0, 101 and 103 are ones the tests expect to be accepted.
    // The second setup's empty list names no mode, so it gives nothing to refuse.
    return Module<201>(
        {{1, std::vector<std::int32_t>{0, 101, 103}, std::nullopt, WidgetProviderMode::CheckEventProgress,
          false},
         {3, std::nullopt, std::vector<std::int32_t>{}, WidgetProviderMode::ForceProgress, true}});
}
EventModuleInstalled NoCards(Core::ContextBase&, const Tallyrun::EventModuleInstallDeps&) {
    // The type is still installed; without setups it just gets no entry in WidgetSetup.
    return Module<202>({});
}
EventModuleInstalled UnknownGameMode(Core::ContextBase&, const Tallyrun::EventModuleInstallDeps&) {
    // Level mode 1 and game mode 0 also appear in Cards, which installs, so 42 is what gets this
    // module left out: one unknown mode is enough, even after a known one.
    return Module<203>(
        {{1, std::nullopt, std::vector<std::int32_t>{0, 42}, WidgetProviderMode::ForcePromo, false}});
}
EventModuleInstalled UnknownLevelMode(Core::ContextBase&, const Tallyrun::EventModuleInstallDeps&) {
    return Module<204>({{9, std::nullopt, std::nullopt, WidgetProviderMode::ForcePromo, false}});
}

class EventModuleTable : public testing::Test {
protected:
    EventModuleTable() {
        // SetSink gives back the sink it replaces, kept for the destructor. The new one captures
        // `this`, so it must not outlive the fixture. Lines of other log types are dropped, as the
        // tests compare `errors` as a whole.
        previous = Log::SetSink([this](Log::LogType type, const std::string& line) {
            if (type == Log::LogType::Error)
                errors.push_back(line);
        });
    }
    // The destructor's body runs before the members are destroyed, so `errors` still exists until
    // the old sink is back.
    ~EventModuleTable() override { Log::SetSink(std::move(previous)); }

    Tallyrun::InstalledEventModules Install(std::vector<EventModuleInstaller> modules) {
        return Tallyrun::InstallEventModules(context, {}, modules);
    }
    static std::vector<std::uint32_t> Ids(const Tallyrun::InstalledEventModules& installed) {
        std::vector<std::uint32_t> ids;
        for (const auto& type : installed.Types)
            ids.push_back(type->EventTypeId());
        return ids;
    }

    Core::ContextBase context;
    Log::Sink previous;
    std::vector<std::string> errors;
};

// The game's six shipped modules, in the order the framework asks them; a
// module added to the table stands among them without changing this test.
constexpr std::array<std::string_view, 6> ShippedModules{"postcard",   "holiday",   "book",
                                                         "crocoquest", "watersort", "snakesandladders"};

std::vector<EventModuleInstaller> ShippedInstallers() {
    std::vector<EventModuleInstaller> shipped;
    // The walk goes over the game's table and not over ShippedModules, so the result keeps the
    // table's order and repeats a name held twice. Walking the names instead would hide a wrong
    // order from the order test.
    for (const EventModuleInstaller& module : Tallyrun::GameEventModules()) {
        if (std::ranges::find(ShippedModules, module.Name) != ShippedModules.end())
            shipped.push_back(module);
    }
    return shipped;
}

TEST_F(EventModuleTable, NoModuleOfTheGamesTableInstallsWithoutItsServices) {
    const auto shipped = ShippedInstallers();
    // Without this, an empty selection would pass the two checks below for nothing.
    ASSERT_EQ(shipped.size(), ShippedModules.size());
    // The context has had nothing added and the deps are defaults, so the modules are expected to
    // give neither a type nor card rules.
    const auto installed = Tallyrun::InstallEventModules(context, {}, shipped);
    EXPECT_TRUE(installed.Types.empty());
    EXPECT_TRUE(installed.WidgetSetup.empty());
}

TEST_F(EventModuleTable, TheGamesTableHoldsTheSixModulesInTheOrderTheFrameworkAsksThem) {
    std::vector<std::string_view> names;
    for (const EventModuleInstaller& module : ShippedInstallers())
        names.emplace_back(module.Name);
    EXPECT_EQ(names, std::vector<std::string_view>(ShippedModules.begin(), ShippedModules.end()));
}

TEST_F(EventModuleTable, TypesKeepTheTablesOrderAndTheirCardRulesGoByTypeId) {
    const auto installed = Install({{"cards", Cards}, {"no cards", NoCards}});
    EXPECT_EQ(Ids(installed), (std::vector<std::uint32_t>{201, 202}));
    ASSERT_EQ(installed.WidgetSetup.size(), 1u) << "a type without cards adds no entry";
    // at() throws when 201 is missing, so a lone entry under a wrong id fails here.
    const auto& setups = *installed.WidgetSetup.at(201);
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0].SetupMode, 1);
    EXPECT_EQ(setups[0].GameModeForProgressWidget, (std::vector<std::int32_t>{0, 101, 103}));
    EXPECT_EQ(setups[1].ProviderMode, WidgetProviderMode::ForceProgress);
    EXPECT_TRUE(setups[1].EnableRewardedForWalletWidget);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EventModuleTable, AModuleWhoseCardsNameAnUnknownModeIsLeftOutWithOneReport) {
    struct Case {
        const char* Name;
        EventModuleInstaller Bad;
        const char* Report;
    };
    const Case cases[] = {
        {"a game mode",
         {"odd game mode", UnknownGameMode},
         "events: the module odd game mode is left out: its win-screen cards name game mode 42, which the "
         "game does not have"},
        {"a level mode",
         {"odd level mode", UnknownLevelMode},
         "events: the module odd level mode is left out: its win-screen cards name level mode 9, which the "
         "game does not have"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the lines of the case before must go first.
        errors.clear();
        // The bad module stands between two good ones: 201 and 202 both being there shows that the
        // walk goes on past it.
        const auto installed = Install({{"cards", Cards}, c.Bad, {"no cards", NoCards}});
        EXPECT_EQ(Ids(installed), (std::vector<std::uint32_t>{201, 202})) << c.Name;
        EXPECT_EQ(installed.WidgetSetup.count(203) + installed.WidgetSetup.count(204), 0u) << c.Name;
        // Comparing the whole list checks the wording and also that there is exactly one line.
        EXPECT_EQ(errors, std::vector<std::string>{c.Report}) << c.Name;
    }
}

} // namespace
