#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Vector3.h"
#include "events/holiday/module/EventPreparationItemsSettings.h"

#include <memory>
#include <utility>

namespace Corvane::Engine {
class Image;
class Material;
class RectTransform;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationField;
class EventPreparationItemAnimationBase;

// One decoration of the field, sized from its settings and the field's
// scale. Made once by the items container, then only shown and hidden.
// The field must outlive the item. Main thread.
class EventPreparationItem final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationItem>& d);

    EventPreparationItem();
    ~EventPreparationItem() override;

    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Handle<Engine::Image> _image;
    // Always given the item's size when set.
    Engine::Handle<Engine::RectTransform> _imageRectTransform;

    // Makes the animation of the settings' type (none for an unknown one).
    void Init(const EventPreparationItemSettings& settings, EventPreparationField* field,
              std::shared_ptr<Engine::Sprite> sprite);
    void CalculateSizeDelta();
    // The picture's colour becomes the settings colour.
    void ResetColor();
    // Keeps the picture's red, green and blue.
    void SetAlpha(float value);
    // (1 + 8/s, 1 - 3/s) on x and y with s the picture's shorter side: the
    // picture grows by 8 canvas units and shrinks by 3.
    std::pair<Engine::Vector3, Engine::Vector3> GetScalesForAnimations() const;

    const EventPreparationItemSettings& Settings() const { return _settings; }
    EventPreparationField* Field() const { return _field; }
    Engine::Color SettingsColor() const;
    Engine::Color ColorClear() const { return _colorClear; }
    Engine::Image* Image() const { return _image.Get(); }
    Engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    EventPreparationItemAnimationBase* Animation() const { return _animation.get(); }
    std::shared_ptr<Engine::Material> Material() const;
    void SetMaterial(std::shared_ptr<Engine::Material> material);

private:
    EventPreparationItemSettings _settings;
    EventPreparationField* _field = nullptr;
    Engine::Color _colorClear{};
    std::unique_ptr<EventPreparationItemAnimationBase> _animation;
};

} // namespace Corvane::Tallyrun::Events::Preparation
