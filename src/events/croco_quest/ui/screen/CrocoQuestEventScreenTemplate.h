#pragma once

#include <filesystem>
#include <functional>

// The event screen's template, registered as "croco_quest_event_screen"; an
// event's scene settings name it so that the windows find it.
namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;

inline constexpr const char* EventScreenTemplateName = "croco_quest_event_screen";

// `controller` gives each copy the framework's UI (for its opening
// animation); none: it always animates. The race's drawings (its racers,
// crocodiles, banks, islands and chest) come from the game's `assets`
// (none: plain blocks).
void RegisterEventScreen(std::function<CrocoQuestController*()> controller = {},
                         const std::filesystem::path& assets = {});

} // namespace Corvane::Tallyrun::Events::CrocoQuest
