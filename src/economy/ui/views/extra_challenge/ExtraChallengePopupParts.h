#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class TextComponent;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Localization {
class ILocalizationController;
}

// What the coin bet's popups share: their texts and how they close.
namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengePopupParts {

// The text under `key` in the current language.
std::string Localized(const Localization::ILocalizationController& localization, std::string_view key);
// Sets `value` shaped for right-to-left languages (tags kept); null does
// nothing.
void SetShaped(const Localization::ILocalizationController& localization, Engine::TextComponent* text,
               const std::string& value);
// Arabic lines are cut from the laid-out text, so this waits a frame for the
// layout, puts the lines in reading order (tags restored) and then appends
// `appended` shaped on a line of its own (nothing when empty).
Engine::Routine FixLinesNextFrame(std::shared_ptr<const Localization::ILocalizationController> localization,
                                  Engine::Handle<Engine::TextComponent> text, std::string appended);
// Goes back one window when the top one is `screenId`'s; a null manager does
// nothing.
void CloseIfOnTop(VaneUI::IWindowsManager* manager, std::string_view screenId);

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengePopupParts
