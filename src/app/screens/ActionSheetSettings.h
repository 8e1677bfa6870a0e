#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun {

// What the continue-or-restart sheet is opened with. Every callback may be
// empty; the target is the button a tablet popover points at (null on
// phones). The target is not owned: the view stops using it when it is
// destroyed.
struct ActionSheetSettings {
    Engine::RectTransform* TargetRect = nullptr;
    std::function<void()> RestartCallback;
    std::function<void()> ContinueCallback;
    std::function<void()> CancelCallback;
    // The target's world position is in screen units; every caller passes true.
    bool IsOverlayCanvas = true;
    std::optional<std::string> NewGameLocalizationKey;
};

} // namespace Corvane::Tallyrun
