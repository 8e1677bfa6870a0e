#pragma once

#include "engine/Behaviour.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"

namespace Corvane::UiElements {

// Keeps a layout element's authored heights on screen whatever the canvas
// scale: at start both are divided by the expand-mode scale of the canvas
// scaler above it.
class UiElementsResolutionDependedLayoutElement : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<UiElementsResolutionDependedLayoutElement>& d);
    Engine::Handle<Engine::LayoutElement> _layoutElement;

protected:
    void Start() override;

private:
    float _minHeight = 0;
    float _preferredHeight = 0;
};

// Keeps its own rectangle's authored height on screen: at start the height
// is divided by the expand-mode scale of the canvas scaler above it.
class UiElementsResolutionDependedObject : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<UiElementsResolutionDependedObject>& d);

protected:
    void Start() override;
};

// The expand-mode scale of the canvas scaler at or above `object`; 1 without
// one.
float ScaleForExpandMode(const Engine::GameObject* object);

} // namespace Corvane::UiElements
