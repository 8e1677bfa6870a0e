#pragma once

#include "engine/Behaviour.h"
#include "ui/helpers/VaneRoundedUiElementScriptableObject.h"

#include <cstdint>
#include <memory>

namespace Corvane::Engine {
class GameObject;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::UI {

// Which corners of a list element are rounded: by its place in its group.
enum class ButtonRounding : std::uint8_t { None = 0, Top = 1, Bottom = 2, Around = 3 };

// An element of a grouped list: its background becomes the sliced sprite of
// its rounding, and the separator below it shows unless it ends its group.
// The look is applied when the element wakes and at every change.
class VaneRoundedUiElement : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneRoundedUiElement>& d);

    // Set by the view's template; the separator may be null.
    void Setup(std::shared_ptr<const VaneRoundedUiElementScriptableObject> sprites, Engine::Image* background,
               Engine::GameObject* nextSeparator, ButtonRounding rounding);

    ButtonRounding Rounding() const { return _rounding; }
    // Throws ArgumentOutOfRangeException "rounding" for a value outside the
    // four names, changing nothing.
    void SetRounding(ButtonRounding rounding);

protected:
    void Awake() override { Apply(); }

private:
    void Apply();

    std::shared_ptr<const VaneRoundedUiElementScriptableObject> _scriptableObject;
    Engine::Image* _spriteBackground = nullptr;
    Engine::GameObject* _nextSeparator = nullptr;
    ButtonRounding _rounding = ButtonRounding::None;
};

} // namespace Corvane::Tallyrun::UI
