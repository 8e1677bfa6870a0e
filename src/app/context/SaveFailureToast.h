#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::UiElements {
class ToastContent;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Tallyrun::DataSave {
class SaveFailures;
}

// The player's one word that the game's progress is no longer saved, or that
// a damaged saved file was replaced by its backup: the kit's toast over every
// window of every scene, for its usual 5 seconds or until tapped.
namespace Corvane::Tallyrun::SaveFailureToast {

inline constexpr std::string_view FailedTitleKey = "save_failed_title";
inline constexpr std::string_view FailedDescriptionKey = "save_failed_description";
inline constexpr std::string_view DamagedTitleKey = "save_damaged_title";
inline constexpr std::string_view DamagedDescriptionKey = "save_damaged_description";
inline constexpr std::string_view ModuleDamagedTitleKey = "save_event_damaged_title";
inline constexpr std::string_view ModuleDamagedDescriptionKey = "save_event_damaged_description";
// The overlay's name in the scene tree.
inline constexpr std::string_view ObjectName = "SaveFailureToast";

// Shows the toast with these texts on `overlay`, the one an earlier call
// answered (null: makes it, kept across scene loads; the card's pictures come
// from `assets`). Answers the overlay.
UiElements::ToastContent* Show(UiElements::ToastContent* overlay, const std::filesystem::path& assets,
                               std::string title, std::string description,
                               std::shared_ptr<Engine::Sprite> icon = nullptr);

// Show for another notice: each call shows the toast with its texts on one
// overlay of its own, made at the first call; `icon` (null: the card's own)
// is the card's type icon.
std::function<void(std::string title, std::string description)>
Shower(std::filesystem::path assets, std::shared_ptr<Engine::Sprite> icon = nullptr);

// Hears the save layer's failures and damages and tells the player once per
// kind, in the player's language: what happens before the texts are read (and
// before `ready` holds) waits for the next Tell. A failed save outweighs a
// damaged file, and a damaged file of the game's one of a module (an event's
// progress, the daily challenge's).
class Notice {
public:
    Notice(DataSave::SaveFailures& failures, std::filesystem::path assets,
           std::function<const Localization::ILocalizationController*()> texts, std::function<bool()> ready);
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    void Tell();

private:
    std::filesystem::path _assets;
    std::function<const Localization::ILocalizationController*()> _texts;
    std::function<bool()> _ready;
    Base::Subscription _failed;
    Base::Subscription _damaged;
    Base::Subscription _moduleDamaged;
    bool _failureUntold = false;
    bool _damageUntold = false;
    bool _moduleDamageUntold = false;
    // The overlay of the notices, once one was shown.
    Engine::Handle<UiElements::ToastContent> _toast;
};

} // namespace Corvane::Tallyrun::SaveFailureToast
