#pragma once
// The pieces both legacy state migrators share: the legacy preference keys
// they read and the tolerant integer read of an old document.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Corvane::Tallyrun::Data::LegacyMigration {

inline constexpr const char* GameProfileKey = "TemplateProject.GameData.GameProfileManager";
inline constexpr const char* LevelProgressKey = "TemplateProject.UserData.LevelProgress";
inline constexpr const char* UserProfileKey = "TemplateProject.UserData.UserProfileManager";

// 0 for a missing member or one that is no integer, as the old reader did.
std::int32_t IntMember(const nlohmann::json& object, const char* name);

} // namespace Corvane::Tallyrun::Data::LegacyMigration
