#pragma once

#include "avatars/protocol/AvatarsDataModel.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The avatars module's analytics events and its handled-exception reports,
// sent without the consent parameters.
namespace Corvane::Avatars::AvatarsAnalytics {

inline constexpr std::string_view ModuleName = "avatars";
inline constexpr std::string_view ModuleVersion = "1.1.5";

// "avatar_screen": "screen", "placement".
void Screen(std::string_view screen, std::string_view placement);
// "avatar_screen_action": "type", "action", then "avatar_id" only when
// avatarId >= 0 (actions without an avatar pass -1).
void Action(std::string_view type, std::string_view action, std::int64_t avatarId);
// "avatar_get": "avatar_id", "avatar_score", "type" ("Basic", "Special"),
// then "lo_type" only when not empty.
void AvatarGet(std::uint32_t id, std::uint32_t score, AvatarType type, std::string_view loType);
// "avatar_change": "avatar_id", "previous_id", "type" in lower case.
void AvatarChange(std::uint32_t id, std::uint32_t previousId, AvatarType type);
// "game_handled_exception": "module" "avatars", "version" "1.1.5", "source",
// "reason", then "object" and "message" only when given.
void SendGameHandledException(std::string_view source, std::string_view reason,
                              std::optional<std::string_view> object = std::nullopt,
                              std::optional<std::string_view> message = std::nullopt);

} // namespace Corvane::Avatars::AvatarsAnalytics
