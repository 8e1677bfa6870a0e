/*
 * Fits a rectangle's width to a text from a repeating coroutine. OnEnable starts the loop, Resize
 * measures, tweens and waits, and OnDisable stops both loop and tween.
 */
#include "app/screens/TextPreferredWidth.h"

#include "engine/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun {

template <typename TText> void TextPreferredWidth<TText>::OnEnable() {
    // Ends a loop left from an earlier enable, so that two never run side by side.
    StopAllCoroutines();
    StartCoroutine(Resize(ResizeSeconds));
}

template <typename TText> void TextPreferredWidth<TText>::OnDisable() {
    StopAllCoroutines();
    // The tween is held apart from the coroutine, so it needs a stop of its own.
    _tween.Kill();
}

template <typename TText> Engine::Routine TextPreferredWidth<TText>::Resize(float duration) {
    while (enabled()) {
        TText* text = targetText.Get();
        Engine::RectTransform* rect = rectTransform.Get();
        // A missing text or rectangle skips this round only; both handles are read again after the
        // wait.
        if (text && rect) {
            // A preferred width of 120 gives a target of 125, while the height stays as it is.
            const float width = text->preferredWidth() + Padding;
            const Engine::Vector2 end{width, rect->sizeDelta().y};
            if (duration <= 0) {
                rect->SetSizeDelta(end);
            } else {
                _tween.Kill();
                _tween = Engine::Tweens::SizeDelta(rect, end, duration);
            }
        }
        co_yield Engine::WaitForSeconds{MeasureEverySeconds};
    }
}

template <typename TText>
void TextPreferredWidth<TText>::DescribeCopy(Engine::CopyDescription<TextPreferredWidth>& d) {
    d.template Base<Engine::Behaviour>()
        .Reference(&TextPreferredWidth::targetText)
        .Reference(&TextPreferredWidth::rectTransform);
}

// The member bodies are in this .cpp, so a text type needs an instantiation here; without one its
// use would fail to link.
template class TextPreferredWidth<Engine::TextComponent>;
template class TextPreferredWidth<Engine::Text>;

void TextComponentPrefferedSize::DescribeCopy(Engine::CopyDescription<TextComponentPrefferedSize>& d) {
    d.Base<TextPreferredWidth<Engine::TextComponent>>();
}

void TextPrefferedSIze::DescribeCopy(Engine::CopyDescription<TextPrefferedSIze>& d) {
    d.Base<TextPreferredWidth<Engine::Text>>();
}

} // namespace Corvane::Tallyrun
