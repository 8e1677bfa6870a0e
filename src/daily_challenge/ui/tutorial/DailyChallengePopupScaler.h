#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::DailyChallenge {

// Fits the tutorial popup to its parent's width (indented, at most
// `_maxWidth`) and to its title and pages' heights.
class DailyChallengePopupScaler final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengePopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _popupRt;
    Engine::Handle<Engine::RectTransform> _titleRt;
    Engine::Handle<Engine::RectTransform> _viewerRt;
    float _minIndent = 16;
    float _maxWidth = 327;
    float _constHeight = 198;
    float _heightBeforeTitle = 32;
    float _titleMinHeight = 28;
    float _titleMaxHeight = 56;
    float _titleOffset = 24;

    // Without a parent the width is `_maxWidth` and the popup keeps its size.
    void ConfigureWidth(const Engine::RectTransform* parent);
    void ConfigureHeight(float titleHeight, float viewerHeight);
    // The pages' width.
    float Width() const { return _width; }

private:
    float _width = 327;
};

} // namespace Corvane::Tallyrun::DailyChallenge
