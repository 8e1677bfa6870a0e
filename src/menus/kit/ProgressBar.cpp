/*
 * Draws a progress value as a filled line with two dots. The value has no field of its own:
 * SetProgress writes it into the line's fill amount and GetProgress reads it from there.
 */
#include "menus/kit/ProgressBar.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::UI {

void ProgressBar::DescribeCopy(Engine::CopyDescription<ProgressBar>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ProgressBar::_progressLine)
        .Reference(&ProgressBar::_progressDotStatic)
        .Reference(&ProgressBar::_progressDotDynamic);
}

float ProgressBar::GetProgress() const {
    const Engine::Image* line = _progressLine.Get();
    return line ? line->fillAmount() : 0.0f;
}

void ProgressBar::SetProgress(float progress, bool showZero) {
    Engine::Image* line = _progressLine.Get();
    Engine::Image* dotStatic = _progressDotStatic.Get();
    Engine::Image* dotDynamic = _progressDotDynamic.Get();
    if (!line || !dotStatic || !dotDynamic) {
        return;
    }
    // Hiding returns before the fill is written, so the line keeps the fill it last showed.
    const bool shown = progress != 0.0f || showZero;
    line->SetEnabled(shown);
    dotStatic->SetEnabled(shown);
    dotDynamic->SetEnabled(shown);
    if (!shown) {
        return;
    }
    line->SetFillAmount(progress);
    Engine::RectTransform* dot = dotDynamic->gameObject()->rectTransform();
    const float width = line->gameObject()->rectTransform()->rect().width;
    dot->SetAnchoredPosition({width * progress, dot->anchoredPosition().y});
}

} // namespace Corvane::Tallyrun::UI
