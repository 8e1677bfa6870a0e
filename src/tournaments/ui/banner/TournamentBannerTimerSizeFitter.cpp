#include "tournaments/ui/banner/TournamentBannerTimerSizeFitter.h"

#include <cmath>

#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"

namespace Corvane::Tallyrun::Tournaments {

using Self = TournamentBannerTimerSizeFitter;

void Self::DescribeCopy(Engine::CopyDescription<Self>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&Self::_maxSize)
        .Reference(&Self::_rootLayoutElement)
        .Reference(&Self::_rootTransform)
        .Reference(&Self::_text);
}

void Self::Apply() {
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetEnableAutoSizing(false);
    }
    if (Engine::LayoutElement* root = _rootLayoutElement.Get()) {
        root->SetPreferredWidth(-1);
    }
}

void Self::OnRootWidthChanged(float width) {
    if (std::fabs(width - _cachedWidth) <= DeltaForApplying) {
        return;
    }
    _cachedWidth = width;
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

void Self::OnRectTransformDimensionsChange() {
    if (const Engine::RectTransform* root = _rootTransform.Get()) {
        OnRootWidthChanged(root->rect().width);
    }
}

} // namespace Corvane::Tallyrun::Tournaments
