#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Vector2.h"

#include <memory>

namespace Corvane::Engine {
class CanvasScaler;
class Image;
class Material;
class RectTransform;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// The picture area of the holiday screen: a centre background picture and,
// on a tablet, a picture at each side. The layout sizes the centre so that
// the landscape box covers the field and gives every item its scale
// (BgScaleFactor: canvas units per background pixel). Main thread.
class EventPreparationField final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationField>& d);

    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Handle<Engine::Image> _centerImage;
    Engine::Handle<Engine::Image> _leftSideImage;
    Engine::Handle<Engine::Image> _rightSideImage;

    // A side is shown only when its sprite is given; then lays out.
    void Init(std::shared_ptr<Engine::Sprite> centerSprite, std::shared_ptr<Engine::Sprite> leftSideSprite,
              std::shared_ptr<Engine::Sprite> rightSideSprite, Engine::Vector2 landscapeSize);
    void ConfigureFieldLayout();
    void OnOrientationChanged() { ConfigureFieldLayout(); }
    // One material (or none) on the three background pictures.
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);

    Engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    Engine::RectTransform* CenterRectTransform() const;
    Engine::Vector2 LandscapeSize() const { return _landscapeSize; }
    float BgScaleFactor() const { return _bgScaleFactor; }
    void SetBgScaleFactor(float value) { _bgScaleFactor = value; }

private:
    float LayoutFactor(Engine::Vector2 fieldSize, Engine::Vector2 spriteSize) const;

    Engine::Vector2 _landscapeSize{};
    Engine::CanvasScaler* _canvasScaler = nullptr;
    float _bgScaleFactor = 1;
};

} // namespace Corvane::Tallyrun::Events::Preparation
