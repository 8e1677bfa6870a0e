#pragma once

#include "events/framework/common/CommonEventSoundsController.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace Corvane::VaneUI {
class UiSceneSettingsBase;
}

namespace Corvane::Tallyrun::Events::Core {
class CommonEventThemesController;
class SubControllerLocalization;
class SubControllerUi;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::CrocoQuest {

// An event's window templates from its scene-settings asset; null when the
// asset names none. The templates are built above this module's floor, so
// the game hands the builder in.
using CrocoQuestSceneSettingsBuilder = std::function<std::shared_ptr<VaneUI::UiSceneSettingsBase>(
    std::uint32_t eventId, std::span<const std::uint8_t>)>;

// The framework's services an event's packages are registered with. A null
// service (or builder) leaves its part unregistered; the event still
// launches and races. Each must outlive the events.
struct CrocoQuestRegistrarServices {
    Core::SubControllerLocalization* Localization = nullptr;
    Core::CommonEventThemesController* Themes = nullptr;
    Core::CommonEventSoundsControllerSimple* Sounds = nullptr;
    Core::SubControllerUi* Ui = nullptr;
    CrocoQuestSceneSettingsBuilder BuildSceneSettings{};
    // The folder the sounds' clips and the themes' sprites are named from.
    std::filesystem::path Assets{};
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
