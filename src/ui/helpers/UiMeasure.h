#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::UI {

// A measuring aid for development layouts: `text` shows the height of
// `rect` every frame.
class UiMeasure : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<UiMeasure>& d);

    Engine::TextComponent* text = nullptr;
    Engine::RectTransform* rect = nullptr;

protected:
    void Update() override;
};

} // namespace Corvane::Tallyrun::UI
