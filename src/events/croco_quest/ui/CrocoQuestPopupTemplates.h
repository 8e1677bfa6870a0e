#pragma once

#include <filesystem>
#include <functional>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;

// The module's popups as an event's scene settings name them.
inline constexpr const char* PausePopupTemplateName = "croco_quest_pause";
inline constexpr const char* WelcomePopupTemplateName = "g_event_welcome";
// The lose popup's content: the race's picture.
inline constexpr const char* FinishContentTemplateName = "CrocoQuest/FinishContent";

// Registers both popups' templates, the lose popup's content and the
// game-over offer's content; each popup made asks `controller` (null before
// the module exists) for the framework's UI. The game's crocodile and waves
// from `assets` stand on their water (plain fills without the folder).
void RegisterPopups(std::function<CrocoQuestController*()> controller,
                    const std::filesystem::path& assets = {});

} // namespace Corvane::Tallyrun::Events::CrocoQuest
