#pragma once

#include <filesystem>
#include <string_view>

namespace Corvane::Localization {
class ILocalizationController;
}

// The player's one word that the game's progress is no longer saved: the
// kit's toast over every window of every scene, for its usual 5 seconds or
// until tapped.
namespace Corvane::Tallyrun::SaveFailureToast {

inline constexpr std::string_view TitleKey = "save_failed_title";
inline constexpr std::string_view DescriptionKey = "save_failed_description";
// The overlay's name in the scene tree.
inline constexpr std::string_view ObjectName = "SaveFailureToast";

// Makes the overlay, kept across scene loads, and shows the toast with the
// texts of `texts`; the card's pictures come from `assets`.
void Show(const std::filesystem::path& assets, const Localization::ILocalizationController& texts);

} // namespace Corvane::Tallyrun::SaveFailureToast
