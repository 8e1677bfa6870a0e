/*
 * Switches the countdown between two layouts: the text at its own size with no width asked, and
 * auto sizing within `_maxSize`. Apply sets the first; a change of rect reads the root's width and
 * may set the second.
 */
#include "tournaments/ui/banner/TournamentBannerTimerSizeFitter.h"

#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"

#include <cmath>

namespace Corvane::Tallyrun::Tournaments {

using Fitter = TournamentBannerTimerSizeFitter;

void Fitter::DescribeCopy(Engine::CopyDescription<Fitter>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&Fitter::_maxSize)
        .Reference(&Fitter::_rootLayoutElement)
        .Reference(&Fitter::_rootTransform)
        .Reference(&Fitter::_text);
}

void Fitter::Apply() {
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetEnableAutoSizing(false);
    }
    if (Engine::LayoutElement* root = _rootLayoutElement.Get()) {
        root->SetPreferredWidth(-1);
    }
}

void Fitter::OnRootWidthChanged(float width) {
    // `_cachedWidth` moves only with an accepted change, so small steps add up: from 100, a width
    // of 101 is ignored and 101.5 is taken.
    if (std::fabs(width - _cachedWidth) <= DeltaForApplying) {
        return;
    }
    _cachedWidth = width;
    // A width within the limit is only recorded; the free layout comes back through Apply.
    if (width <= _maxSize) {
        return;
    }
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetEnableAutoSizing(true);
    }
    if (Engine::LayoutElement* root = _rootLayoutElement.Get()) {
        root->SetPreferredWidth(_maxSize);
    }
}

void Fitter::OnRectTransformDimensionsChange() {
    if (const Engine::RectTransform* root = _rootTransform.Get()) {
        OnRootWidthChanged(root->rect().width);
    }
}

} // namespace Corvane::Tallyrun::Tournaments
