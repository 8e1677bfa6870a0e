#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class RectTransform;
class Text;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun {

// Keeps a rectangle's width at a text's preferred width plus 5 units: while
// enabled it tweens there over 0.1 s and measures again every second, so a
// frame costs nothing between measures.
template <typename TText> class TextPreferredWidth : public Engine::Behaviour {
public:
    static constexpr float Padding = 5;
    static constexpr float ResizeSeconds = 0.1f;
    static constexpr float MeasureEverySeconds = 1;

    static void DescribeCopy(Engine::CopyDescription<TextPreferredWidth>& d);

    // Authored in templates.
    void Setup(TText* text, Engine::RectTransform* rect) {
        targetText = text;
        rectTransform = rect;
    }

    Engine::Handle<TText> targetText;
    Engine::Handle<Engine::RectTransform> rectTransform;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Resize(float duration);
    Engine::Tween _tween;
};

// Over the rich text component.
class TextComponentPrefferedSize final : public TextPreferredWidth<Engine::TextComponent> {
public:
    static void DescribeCopy(Engine::CopyDescription<TextComponentPrefferedSize>& d);
};

// Over the engine's basic text.
class TextPrefferedSIze final : public TextPreferredWidth<Engine::Text> {
public:
    static void DescribeCopy(Engine::CopyDescription<TextPrefferedSIze>& d);
};

} // namespace Corvane::Tallyrun
