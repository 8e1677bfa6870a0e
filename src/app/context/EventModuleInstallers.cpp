#include "app/context/EventModuleInstallers.h"

#include "core/log/Logging.h"
#include "events/framework/contract/IEventTypeController.h"
#include "plug_ins/EventModuleInstallerHeaders.h"
#include "session/api/GameType.h"
#include "session/api/events/EventPlayRequest.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <array>
#include <optional>
#include <string>

namespace Corvane::Tallyrun {

namespace {

// The event modules, in the order the events framework asks them; a
// module adds itself with its install folder (src/events/MODULE/ui/install/,
// whose installer has the shape of EventModuleInstaller in
// events/framework/api/EventModuleInstall.h, and whose library names its
// header, which the generated header above includes) and one line here.
constexpr std::array EventModules = {
    EventModuleInstaller{"postcard", &Events::Postcard::InstallPostcard},
    EventModuleInstaller{"holiday", &Events::Preparation::InstallHoliday},
    EventModuleInstaller{"book", &Events::BookStory::InstallBookStory},
    EventModuleInstaller{"crocoquest", &Events::CrocoQuest::InstallCrocoQuest},
    EventModuleInstaller{"watersort", &Events::WaterSort::InstallWaterSort},
    EventModuleInstaller{"snakesandladders", &Events::SnakesAndLadders::InstallSnakesAndLadders},
};

bool IsLevelMode(std::int32_t mode) {
    using Events::EventLevelMode;
    for (const EventLevelMode known : {EventLevelMode::Self, EventLevelMode::Any, EventLevelMode::Universal,
                                       EventLevelMode::ScorePoints}) {
        if (mode == static_cast<std::int32_t>(known)) {
            return true;
        }
    }
    return false;
}

// Every game type the game has: those with a data string, and LiveOps and
// TodaysGoals, which have none.
bool IsGameMode(std::int32_t mode) {
    using Gameplay::GameType;
    const auto type = static_cast<GameType>(mode);
    return type == GameType::LiveOps || type == GameType::TodaysGoals ||
           Base::NameIn(Gameplay::GameTypeExtensions::DataStrings, type).has_value();
}

// What is wrong with a module's card rules: the first mode the game does not
// have; none when every rule holds.
std::optional<std::string> UnknownMode(const Events::Core::WidgetSetupList& setups) {
    for (const VaneUI::Widgets::VaneWidgetSetup& setup : setups) {
        if (!IsLevelMode(setup.SetupMode)) {
            return "level mode " + std::to_string(setup.SetupMode);
        }
        for (const auto& modes : {setup.GameModeForProgressWidget, setup.GameModeForPromoWidget}) {
            for (const std::int32_t mode : modes.value_or(std::vector<std::int32_t>{})) {
                if (!IsGameMode(mode)) {
                    return "game mode " + std::to_string(mode);
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const EventModuleInstaller> GameEventModules() {
    return EventModules;
}

InstalledEventModules InstallEventModules(::Corvane::Core::ContextBase& context,
                                          const EventModuleInstallDeps& deps,
                                          std::span<const EventModuleInstaller> modules) {
    InstalledEventModules installed;
    for (const EventModuleInstaller& module : modules) {
        EventModuleInstalled made = module.Install(context, deps);
        if (!made.Type) {
            continue;
        }
        if (const auto unknown = UnknownMode(made.WidgetSetups)) {
            Log::Write(Log::LogType::Error, std::string("events: the module ") + module.Name +
                                                " is left out: its win-screen cards name " + *unknown +
                                                ", which the game does not have");
            continue;
        }
        if (!made.WidgetSetups.empty()) {
            installed.WidgetSetup[made.Type->EventTypeId()] =
                std::make_shared<const Events::Core::WidgetSetupList>(std::move(made.WidgetSetups));
        }
        made.Identity.TypeId = made.Type->EventTypeId();
        installed.Identities.Modules.push_back(std::move(made.Identity));
        installed.Types.push_back(std::move(made.Type));
    }
    return installed;
}

} // namespace Corvane::Tallyrun
