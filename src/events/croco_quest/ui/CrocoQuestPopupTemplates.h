#pragma once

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
// the module exists) for the framework's UI.
void RegisterPopups(std::function<CrocoQuestController*()> controller);

} // namespace Corvane::Tallyrun::Events::CrocoQuest
