/*
 * Lays out a centre picture and two optional side pictures from one scale factor. Init sets the
 * sprites, stores the landscape size and the canvas scaler, and then runs ConfigureFieldLayout,
 * which takes the factor from LayoutFactor, sizes the pictures and keeps the factor in
 * _bgScaleFactor. Items read that value for their own size and position, so they need sizing again
 * after a layout that changes it.
 */
#include "events/holiday/ui/field/EventPreparationField.h"

#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace {
// A zero size stands for a missing picture or sprite; LayoutFactor guards its divisions against
// it.
Engine::Vector2 PixelSize(const Engine::Image* image) {
    const Engine::Sprite* s = image ? image->sprite() : nullptr;
    return s ? s->rect().size() : Engine::Vector2{};
}
} // namespace

void EventPreparationField::DescribeCopy(Engine::CopyDescription<EventPreparationField>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationField::_rectTransform)
        .Reference(&EventPreparationField::_centerImage)
        .Reference(&EventPreparationField::_leftSideImage)
        .Reference(&EventPreparationField::_rightSideImage);
}

Engine::RectTransform* EventPreparationField::CenterRectTransform() const {
    return _centerImage ? _centerImage->rectTransform() : nullptr;
}

void EventPreparationField::Init(std::shared_ptr<Engine::Sprite> centerSprite,
                                 std::shared_ptr<Engine::Sprite> leftSideSprite,
                                 std::shared_ptr<Engine::Sprite> rightSideSprite,
                                 Engine::Vector2 landscapeSize) {
    // Noted before the moves below, which leave the parameters empty.
    const bool left = leftSideSprite != nullptr, right = rightSideSprite != nullptr;
    if (_centerImage) {
        _centerImage->SetSprite(std::move(centerSprite));
    }
    if (_leftSideImage) {
        _leftSideImage->SetSprite(std::move(leftSideSprite));
        _leftSideImage->gameObject()->SetActive(left);
    }
    if (_rightSideImage) {
        _rightSideImage->SetSprite(std::move(rightSideSprite));
        _rightSideImage->gameObject()->SetActive(right);
    }
    _landscapeSize = landscapeSize;
    _canvasScaler = gameObject()->GetComponentInParent<Engine::CanvasScaler>(true);
    ConfigureFieldLayout();
}

float EventPreparationField::LayoutFactor(Engine::Vector2 r, Engine::Vector2 s) const {
    const float screenAspect = static_cast<float>(Engine::Screen::width()) /
                               static_cast<float>(std::max(1, Engine::Screen::height()));
    const Engine::Vector2 l = _landscapeSize;
    // Example: a 1600 by 900 field on a screen of that shape, with a landscape box of 1200 by 900.
    // The screen's 1.78 is wider than 1.33, so the width decides: 1600 / 1200 = 1.33, and the box
    // becomes 1600 by 1200.
    if (Utils::ScreenUtils::IsTablet()) {
        // The landscape box always covers the field.
        const bool wider = l.y > 0 && screenAspect > l.x / l.y;
        return wider ? (l.x > 0 ? r.x / l.x : 0) : (l.y > 0 ? r.y / l.y : 0);
    }
    // The sprite is scaled until it covers the field. If a 1080 by 1920 field fills the screen, a
    // 1500 by 2000 sprite (0.75 against 0.56) is fitted by height: 1920 / 2000 = 0.96, and its
    // width of 1440 runs past the edges.
    const bool spriteWider = s.y > 0 && s.x / s.y >= screenAspect;
    return spriteWider ? (s.y > 0 ? r.y / s.y : 0) : (s.x > 0 ? r.x / s.x : 0);
}

void EventPreparationField::ConfigureFieldLayout() {
    Engine::RectTransform* center = CenterRectTransform();
    if (!_rectTransform || !center) {
        return;
    }
    const Engine::Vector2 spriteSize = PixelSize(_centerImage.Get());
    const float factor = LayoutFactor(_rectTransform->rect().size(), spriteSize);
    _bgScaleFactor = factor;
    // The width follows the sprite but the height follows the landscape size; the sprite's own
    // height has no direct part in it.
    const Engine::Vector2 centerSize{spriteSize.x * factor, _landscapeSize.y * factor};
    center->SetSizeDelta(centerSize);
    // Sides are laid out as a pair; with just one active, neither is touched.
    const bool sides = _leftSideImage && _rightSideImage && _leftSideImage->gameObject()->activeSelf() &&
                       _rightSideImage->gameObject()->activeSelf();
    if (sides) {
        // A canvas scale of 2 makes half a pixel 0.25 units, so a centre 1440 wide puts the sides
        // at -719.75 and 719.75.
        const float scale = _canvasScaler ? Utils::ScreenUtils::GetScaleForExpandMode(*_canvasScaler) : 1.0f;
        // Each side overlaps the centre by half a screen pixel, so no seam shows.
        const float offset = centerSize.x / 2 - 0.5f / (scale > 0 ? scale : 1.0f);
        _leftSideImage->rectTransform()->SetSizeDelta(
            {PixelSize(_leftSideImage.Get()).x * factor, centerSize.y});
        _rightSideImage->rectTransform()->SetSizeDelta(
            {PixelSize(_rightSideImage.Get()).x * factor, centerSize.y});
        _leftSideImage->rectTransform()->SetAnchoredPosition({-offset, 0});
        _rightSideImage->rectTransform()->SetAnchoredPosition({offset, 0});
    }
    center->SetAnchoredPosition({0, 0});
}

void EventPreparationField::SetMaterial(const std::shared_ptr<Engine::Material>& material) {
    for (Engine::Image* image : {_centerImage.Get(), _leftSideImage.Get(), _rightSideImage.Get()}) {
        if (image) {
            image->SetMaterial(material);
        }
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
