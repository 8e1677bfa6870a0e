/*
 * Turns a rounding value into a background sprite and a separator state. Setup stores the parts
 * and ends in SetRounding, which records the value and calls Apply; Apply picks the sprite through
 * SpriteFor and pushes the look to the parts that are set.
 */
#include "ui/helpers/VaneRoundedUiElement.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"

#include <utility>

namespace Corvane::Tallyrun::UI {

void VaneRoundedUiElement::DescribeCopy(Engine::CopyDescription<VaneRoundedUiElement>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&VaneRoundedUiElement::_scriptableObject)
        .Reference(&VaneRoundedUiElement::_spriteBackground)
        .Reference(&VaneRoundedUiElement::_nextSeparator)
        .Field(&VaneRoundedUiElement::_rounding);
}

namespace {

const std::shared_ptr<Engine::Sprite>& SpriteFor(const VaneRoundedUiElementScriptableObject& sprites,
                                                 ButtonRounding rounding) {
    switch (rounding) {
    case ButtonRounding::None:
        return sprites.PixelSprite;
    case ButtonRounding::Top:
        return sprites.RoundedTopSprite;
    case ButtonRounding::Bottom:
        return sprites.RoundedBottomSprite;
    case ButtonRounding::Around:
        return sprites.RoundedAroundSprite;
    }
    // Reached by a value cast from outside the enum, such as 7.
    throw Base::ArgumentOutOfRangeException("rounding");
}

} // namespace

void VaneRoundedUiElement::Setup(std::shared_ptr<const VaneRoundedUiElementScriptableObject> sprites,
                                 Engine::Image* background, Engine::GameObject* nextSeparator,
                                 ButtonRounding rounding) {
    // The parts must be stored before SetRounding, since Apply reads them.
    _scriptableObject = std::move(sprites);
    _spriteBackground = background;
    _nextSeparator = nextSeparator;
    SetRounding(rounding);
}

void VaneRoundedUiElement::SetRounding(ButtonRounding rounding) {
    const ButtonRounding previous = _rounding;
    _rounding = rounding;
    try {
        Apply();
    } catch (const Base::ArgumentOutOfRangeException&) {
        // SpriteFor throws before Apply touches the background or the separator, so restoring the
        // field undoes the whole call.
        _rounding = previous;
        throw;
    }
}

void VaneRoundedUiElement::Apply() {
    // Used when no sprites are set: its null pointers are passed on as the sprite, while the
    // rounding is still checked.
    static const VaneRoundedUiElementScriptableObject noSprites;
    const std::shared_ptr<Engine::Sprite>& sprite =
        SpriteFor(_scriptableObject ? *_scriptableObject : noSprites, _rounding);
    if (_spriteBackground) {
        _spriteBackground->SetType(Engine::Image::Type::Sliced);
        _spriteBackground->SetSprite(sprite);
    }
    if (_nextSeparator) {
        // In a group of Top, None and Bottom the first two show their separator and the last hides
        // it.
        _nextSeparator->SetActive(_rounding == ButtonRounding::None || _rounding == ButtonRounding::Top);
    }
}

} // namespace Corvane::Tallyrun::UI
