/*
 * Turns an item's settings into a picture placed on the field. Init copies the settings, remembers
 * the field and picks the animation object; CalculateSizeDelta sizes the rectangles from the
 * field's current scale factor, so it has to follow the field's layout. GetScalesForAnimations
 * reads the size left by that step. The colour and material setters act on the picture and do
 * nothing without one.
 */
#include "events/holiday/ui/field/EventPreparationItem.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "events/holiday/ui/field/EventPreparationEffectsHelper.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItemAnimation.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationItem::DescribeCopy(Engine::CopyDescription<EventPreparationItem>& d) {
    // Settings, field and animation are not listed: the animation is built around one item, so a
    // copy needs its own Init.
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationItem::_rectTransform)
        .Reference(&EventPreparationItem::_image)
        .Reference(&EventPreparationItem::_imageRectTransform);
}

EventPreparationItem::EventPreparationItem() = default;
// The animation header is included here, so the type that _animation has to destroy is complete at
// this point.
EventPreparationItem::~EventPreparationItem() = default;

void EventPreparationItem::Init(const EventPreparationItemSettings& settings, EventPreparationField* field,
                                std::shared_ptr<Engine::Sprite> sprite) {
    _settings = settings;
    _field = field;
    _colorClear = SettingsColor();
    _colorClear.a = 0;
    if (_image) {
        _image->SetSprite(std::move(sprite));
    }
    // Built last, so the item handed to the animation already has its settings, field and sprite.
    // A repeated Init replaces the old animation, or drops it for other types.
    switch (settings.animationType) {
    case AnimationType::Lighting:
        _animation = std::make_unique<EventPreparationItemAnimationLighting>(*this);
        break;
    case AnimationType::Object:
        _animation = std::make_unique<EventPreparationItemAnimationObject>(*this);
        break;
    default:
        _animation.reset();
        break;
    }
}

Engine::Color EventPreparationItem::SettingsColor() const {
    return EventPreparationEffectsHelper::ToColor(_settings.color);
}

void EventPreparationItem::CalculateSizeDelta() {
    if (!_rectTransform || !_field) {
        return;
    }
    const float scale = _field->BgScaleFactor();
    Engine::Vector2 size{};
    switch (_settings.sizeType) {
    case SizeType::Original: {
        // With pivot and anchors at the lower left, the position counts from the parent's
        // lower-left corner. At scale 0.96 a 200 by 100 item at (50, 30) becomes 192 by 96 at (48,
        // 28.8).
        _rectTransform->SetPivot({0, 0});
        _rectTransform->SetAnchorMin({0, 0});
        _rectTransform->SetAnchorMax({0, 0});
        Engine::Vector2 original{_settings.originalSize.x, _settings.originalSize.y};
        if (original.x * original.x + original.y * original.y < 1e-10f) {
            // No size given: the picture's own; without one, nothing.
            const Engine::Sprite* s = _image ? _image->sprite() : nullptr;
            original = s ? s->rect().size() : Engine::Vector2{};
        }
        size = original * scale;
        _rectTransform->SetAnchoredPosition(Engine::Vector2{_settings.position.x, _settings.position.y} *
                                            scale);
        break;
    }
    // This and the cases below change the size alone and leave pivot, anchors and position as they
    // are; a missing rectangle gives size 0.
    case SizeType::FullField:
        size = _field->CenterRectTransform() ? _field->CenterRectTransform()->rect().size() : size;
        break;
    case SizeType::FullFieldLandscape:
        size = _field->LandscapeSize() * scale;
        break;
    case SizeType::FullScreen:
        size = _field->RectTransform() ? _field->RectTransform()->rect().size() : size;
        break;
    }
    _rectTransform->SetSizeDelta(size);
    if (_imageRectTransform) {
        _imageRectTransform->SetSizeDelta(size);
    }
}

void EventPreparationItem::ResetColor() {
    if (_image) {
        _image->SetColor(SettingsColor());
    }
}

void EventPreparationItem::SetAlpha(float value) {
    if (_image) {
        // Starts from the picture's present colour, not the settings, so a tint set since
        // ResetColor survives.
        Engine::Color c = _image->color();
        c.a = value;
        _image->SetColor(c);
    }
}

std::pair<Engine::Vector3, Engine::Vector3> EventPreparationItem::GetScalesForAnimations() const {
    const Engine::RectTransform* inner =
        _imageRectTransform ? _imageRectTransform.Get() : _rectTransform.Get();
    const Engine::Vector2 size = inner ? inner->sizeDelta() : Engine::Vector2{};
    const float s = std::min(size.x, size.y);
    if (s <= 0) {
        return {{1, 1, 1}, {1, 1, 1}};
    }
    // Fixed steps on the shorter side: at 100 units the scales are 1.08 and 0.97, at 200 they are
    // 1.04 and 0.985, so the side grows by 8 or shrinks by 3 units at either size.
    return {{1 + 8 / s, 1 + 8 / s, 1}, {1 - 3 / s, 1 - 3 / s, 1}};
}

std::shared_ptr<Engine::Material> EventPreparationItem::Material() const {
    return _image ? _image->material() : nullptr;
}

void EventPreparationItem::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (_image) {
        _image->SetMaterial(std::move(material));
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
