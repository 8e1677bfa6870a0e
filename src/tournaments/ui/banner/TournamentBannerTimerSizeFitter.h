#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class LayoutElement;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments {

// Keeps the round banner's timer readable: once its root grows wider than
// `_maxSize`, the text sizes itself to fit and the root asks for no more
// than `_maxSize`. Changes of a unit or less are ignored, so the layout's
// own rounding does not flip it back and forth.
class TournamentBannerTimerSizeFitter : public Engine::Behaviour {
public:
    static constexpr float DeltaForApplying = 1.0f;

    static void DescribeCopy(Engine::CopyDescription<TournamentBannerTimerSizeFitter>& d);

    float _maxSize = 0;
    Engine::Handle<Engine::LayoutElement> _rootLayoutElement;
    Engine::Handle<Engine::RectTransform> _rootTransform;
    Engine::Handle<Engine::TextComponent> _text;

    // The start of each countdown: the text at its own size, no width asked.
    void Apply();
    // The root's width changed to `width`.
    void OnRootWidthChanged(float width);

protected:
    void OnRectTransformDimensionsChange() override;

private:
    float _cachedWidth = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
