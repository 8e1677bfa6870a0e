/*
 * Sizes, shows and colours the line of a progress bar against the parent's width at the time of
 * the call, so a parent resized later needs SetProgress again. The parts are held as handles, and
 * a missing one is skipped rather than treated as an error.
 */
#include "awards/ui/rows/ProgressBar.h"

#include "awards/ui/rows/AwardsPalette.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace Corvane::Awards::UI {

void ProgressBar::DescribeCopy(Engine::CopyDescription<ProgressBar>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ProgressBar::_parent)
        .Reference(&ProgressBar::_background)
        .Reference(&ProgressBar::_progressLine)
        .Field(&ProgressBar::_minimalSize);
}

void ProgressBar::Setup(Engine::RectTransform* parent, Engine::Image* background, Engine::Image* progressLine,
                        float minimalSize) {
    _parent = parent;
    _background = background;
    _progressLine = progressLine;
    _minimalSize = minimalSize;
}

void ProgressBar::SetProgress(float progress, bool showZero) {
    Engine::Image* line = _progressLine.Get();
    Engine::RectTransform* parent = _parent.Get();
    if (!line || !parent) {
        return;
    }
    const bool shown = progress != 0 || showZero;
    if (shown) {
        // The cap comes first and the minimum last, so the minimum wins. In a parent 200 wide with
        // a minimum of 6, 0.01 gives 2 and is raised to 6, while 1.5 gives 200.
        const float width = std::max(std::min(progress, 1.0f) * parent->rect().width, _minimalSize);
        line->rectTransform()->SetSizeDelta({width, 0});
    }
    line->gameObject()->SetActive(shown);
}

void ProgressBar::UpdateColors(const AwardsPalette& palette) {
    if (Engine::Image* background = _background.Get()) {
        background->SetColor(palette.Get(PaletteKey::awards_dc_progress_background));
    }
    if (Engine::Image* line = _progressLine.Get()) {
        line->SetColor(palette.Get(PaletteKey::awards_dc_progress_bar));
    }
}

} // namespace Corvane::Awards::UI
