/*
 * Builds the flat-coloured screens and rectangles the placeholder views are made of. MakeScreen
 * gives the parent that callers pass on to MakeBlock.
 */
#include "app/scenes/placeholders/PlaceholderCanvas.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Placeholders {

Engine::RectTransform* MakeScreen(const char* name, Engine::Color color) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->AddComponent<Engine::Canvas>();
    auto* scaler = go->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    // Expand enlarges the canvas instead of cropping it, so a 375x667 layout fits other aspect
    // ratios.
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    Engine::GameObject* background = Engine::GameObject::Create("Background", go->transform());
    background->AddComponent<Engine::Graphic>()->SetColor(color);
    background->rectTransform()->Stretch();
    // The background is returned, not the canvas object, so blocks made under it are drawn over
    // its colour.
    return background->rectTransform();
}

Engine::RectTransform* MakeBlock(const char* name, Engine::Transform* parent, Engine::Color color,
                                 float width, float height, float x, float y) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->AddComponent<Engine::Graphic>()->SetColor(color);
    Engine::RectTransform* rect = go->rectTransform();
    // With both anchors on one point the size delta is the block's real size, whatever the
    // parent's size; stretched anchors would add the parent's size to it.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({x, y});
    return rect;
}

} // namespace Corvane::Tallyrun::Placeholders
