#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Corvane::VaneUI {
class UiSceneSettingsBase;
}

// An event's scene settings from its Resources package's asset
//
//   {"Windows": ["croco_quest_pause", "g_event_welcome"]}
//
// which names the registered window templates the event opens, for phones
// and tablets alike. A name with no registered template is logged and left
// out. Null when the asset is not such an object or names no window.
namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestSceneSettings {

std::shared_ptr<VaneUI::UiSceneSettingsBase> Build(std::uint32_t eventId,
                                                   std::span<const std::uint8_t> asset);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestSceneSettings
