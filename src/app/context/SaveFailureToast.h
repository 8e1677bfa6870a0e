#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Corvane::UiElements {
class ToastContent;
}

// The player's one word that the game's progress is no longer saved, or that
// a damaged saved file was replaced by its backup: the kit's toast over every
// window of every scene, for its usual 5 seconds or until tapped.
namespace Corvane::Tallyrun::SaveFailureToast {

inline constexpr std::string_view FailedTitleKey = "save_failed_title";
inline constexpr std::string_view FailedDescriptionKey = "save_failed_description";
inline constexpr std::string_view DamagedTitleKey = "save_damaged_title";
inline constexpr std::string_view DamagedDescriptionKey = "save_damaged_description";
// The overlay's name in the scene tree.
inline constexpr std::string_view ObjectName = "SaveFailureToast";

// Shows the toast with these texts on `overlay`, the one an earlier call
// answered (null: makes it, kept across scene loads; the card's pictures come
// from `assets`). Answers the overlay.
UiElements::ToastContent* Show(UiElements::ToastContent* overlay, const std::filesystem::path& assets,
                               std::string title, std::string description);

} // namespace Corvane::Tallyrun::SaveFailureToast
