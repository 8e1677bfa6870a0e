/*
 * Builds the screen that the holiday UI tests share, without loading any assets. FieldScene sets
 * up a headless engine, a scaled canvas, the field with its three pictures and an items container
 * with its template, and wires the fields by hand. Tests derive from it or use it directly, then
 * call the field's Init before the container's Configure, since item sizes depend on the field's
 * scale. The free functions make sprites and settings with fixed defaults, so expected numbers can
 * be worked out from them.
 */
#pragma once

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "events/holiday/ui/field/EventPreparationField.h"
#include "events/holiday/ui/field/EventPreparationItem.h"
#include "events/holiday/ui/field/EventPreparationItemsContainer.h"

#include <memory>
#include <unordered_map>

namespace Corvane::Tallyrun::Events::Preparation::Testing {

// A sprite of one colour.
inline std::shared_ptr<Engine::Sprite> SolidSprite(int w, int h, Engine::Color c = Engine::Color::white()) {
    auto t = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            t->SetPixel(x, y, c);
        }
    }
    t->Apply();
    return Engine::Sprite::Create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

// Ignores the value it is handed and answers with the kind given, so a test chooses phone or
// tablet itself.
struct FixedKind final : Utils::IDeviceTypeDetector {
    explicit FixedKind(bool tablet) : _tablet(tablet) {}
    Utils::TypeOfMobileDevice GetDeviceType(float) override {
        return _tablet ? Utils::TypeOfMobileDevice::Tablet : Utils::TypeOfMobileDevice::Phone;
    }
    bool _tablet;
};

// A screen as the holiday's template lays it out: a canvas, the field of
// `fieldSize` in its middle with the centre and both side pictures, and
// over it the items container with an item template.
struct FieldScene {
    // Declared first so that the engine is set up before the constructor's body creates any
    // object, and torn down last.
    Engine::HeadlessHarness h;
    Engine::Canvas* canvas;
    EventPreparationField* field;
    EventPreparationItemsContainer* container;

    // The device kind is the one given, whatever the window's shape.
    FieldScene(Engine::DeviceProfile profile, Engine::Vector2 fieldSize, bool tablet) : h(profile) {
        // The detector is set through a static call, not on this scene's objects, so each scene
        // sets its own before any layout runs.
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<FixedKind>(tablet));
        Engine::GameObject* root = Engine::GameObject::Create("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        // Canvas units are not window pixels here. Expand takes the smaller ratio: an 80 x 60
        // window gives 60 / 667, about 0.09 pixels per unit.
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({375, 667});
        scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
        Engine::GameObject* fieldObject = Engine::GameObject::Create("Field", root->transform());
        fieldObject->rectTransform()->SetSizeDelta(fieldSize);
        field = fieldObject->AddComponent<EventPreparationField>();
        field->_rectTransform = fieldObject->rectTransform();
        field->_centerImage = Picture("Center", fieldObject);
        field->_leftSideImage = Picture("Left", fieldObject);
        field->_rightSideImage = Picture("Right", fieldObject);
        // A size and place that the layout would hardly arrive at, so a test can see whether the
        // sides were left alone.
        for (Engine::Image* side : {field->_leftSideImage.Get(), field->_rightSideImage.Get()}) {
            side->rectTransform()->SetSizeDelta({7, 9});
            side->rectTransform()->SetAnchoredPosition({3, 4});
        }
        Engine::GameObject* items =
            Engine::GameObject::Create("Items", field->_centerImage->gameObject()->transform());
        container = items->AddComponent<EventPreparationItemsContainer>();
        // The container reaches the field's scale and centre picture through this.
        container->_field = field;
        // The template hangs under the canvas and not under the container, so a test that walks
        // the container's children meets real items only.
        Engine::GameObject* itemTemplate = Engine::GameObject::Create("ItemTemplate", root->transform());
        auto* item = itemTemplate->AddComponent<EventPreparationItem>();
        item->_rectTransform = itemTemplate->rectTransform();
        // The picture is a child of its own, which lets the tweens scale it while the item keeps
        // its rectangle.
        Engine::GameObject* picture = Engine::GameObject::Create("Picture", itemTemplate->transform());
        item->_image = picture->AddComponent<Engine::Image>();
        item->_imageRectTransform = picture->rectTransform();
        itemTemplate->SetActive(false);
        container->_itemTemplate = itemTemplate;
    }

    static Engine::Image* Picture(const char* name, Engine::GameObject* parent) {
        return Engine::GameObject::Create(name, parent->transform())->AddComponent<Engine::Image>();
    }
};

// Items of one id space with their pictures, as the sprite tables give them.
inline EventPreparationItemSprites
SpritesOf(std::unordered_map<std::uint32_t, std::shared_ptr<Engine::Sprite>> sprites) {
    // The map moves into the lambda, so the lookup can outlive this call. An id without an entry
    // gives nullptr, which makes an item without a picture.
    return [sprites = std::move(sprites)](std::uint32_t id) {
        const auto at = sprites.find(id);
        return at == sprites.end() ? nullptr : at->second;
    };
}

inline EventPreparationItemSettings ItemAt(std::uint32_t id, std::int32_t sortingIndex,
                                           SizeType size = SizeType::Original,
                                           FieldVector2 originalSize = {10, 20}) {
    EventPreparationItemSettings s;
    s.id = id;
    s.sortingIndex = sortingIndex;
    s.sizeType = size;
    s.originalSize = originalSize;
    // Under a field factor of 5 this place becomes {25, 30} and the default size {50, 100}.
    s.position = {5, 6};
    return s;
}

inline EventPreparationLightingSettings LightingAt(std::uint32_t id, std::int32_t sortingIndex,
                                                   LightingOverlayType type, FieldColor color) {
    // The struct's order differs from the parameters': the sorting index comes last.
    return {id, type, color, sortingIndex};
}

} // namespace Corvane::Tallyrun::Events::Preparation::Testing
