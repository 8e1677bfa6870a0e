/*
 * Turns a stage number into heights on the ruler and keeps the fill, the marker line and the label
 * at them. Initialize takes the stage list and the texts and draws the current stage through
 * UpdateValue; UpdateValueAnimated moves the same three parts with tweens. Both take their heights
 * from the marks' anchored positions and the background's height, so the marks must be laid out
 * first. The last sequence is kept so that the destructor can kill it.
 */
#include "events/water_sort/ui/garden/WaterSortRulerBehaviour.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/ui/WaterSortCurves.h"

#include <algorithm>
#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortRulerBehaviour::DescribeCopy(Engine::CopyDescription<WaterSortRulerBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortRulerBehaviour::_rulerBackground)
        .Reference(&WaterSortRulerBehaviour::_rulerProgressBar)
        .Reference(&WaterSortRulerBehaviour::_rulerLine)
        .Reference(&WaterSortRulerBehaviour::_rulerScaleParent)
        .Reference(&WaterSortRulerBehaviour::_stageImage)
        .Reference(&WaterSortRulerBehaviour::_stageText)
        .Field(&WaterSortRulerBehaviour::_stageTextOffsets);
}

WaterSortRulerBehaviour::~WaterSortRulerBehaviour() {
    _sequence.Kill();
}

float WaterSortRulerBehaviour::Height() const {
    const Engine::RectTransform* ruler = _rulerBackground.Get();
    return ruler ? ruler->rect().height : 0;
}

// Stages count from 1 and marks from 0, so callers pass stage - 1. An index past the end or a null
// mark gives 0, the ruler's bottom.
float WaterSortRulerBehaviour::Mark(std::size_t index) const {
    const Engine::RectTransform* mark =
        index < _rulerScaleMarksImages.size() ? _rulerScaleMarksImages[index].Get() : nullptr;
    return mark ? mark->anchoredPosition().y : 0;
}

float WaterSortRulerBehaviour::Fill() const {
    const Engine::Image* fill = _rulerProgressBar.Get();
    return fill ? fill->fillAmount() : 0;
}

void WaterSortRulerBehaviour::Initialize(std::vector<std::uint32_t> stages, std::uint32_t currentStage,
                                         WaterSortGardenTexts texts) {
    Engine::GameObject* scale = _rulerScaleParent.Get();
    // The list is compared with the mark texts, so those must be filled before this call. An empty
    // list is refused too, because IsInitialized tests for a non-empty one and _stages.size() - 1
    // relies on it later.
    if (stages.empty() || stages.size() != _rulerScaleMarksTexts.size()) {
        if (scale) {
            scale->SetActive(false);
        }
        return;
    }
    _stages = std::move(stages);
    _texts = std::move(texts);
    if (scale) {
        scale->SetActive(true);
    }
    // Each mark is numbered by its stage, as the label counts them; the
    // stage list holds where each stage ends in the level sequence.
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        if (Engine::TextComponent* text = _rulerScaleMarksTexts[i].Get(); text && _texts.Number) {
            text->SetText(_texts.Number(static_cast<std::uint32_t>(i + 1)));
        }
    }
    UpdateValue(currentStage);
}

void WaterSortRulerBehaviour::SetLabel(std::uint32_t stage) {
    Engine::TextComponent* text = _stageText.Get();
    if (!text) {
        return;
    }
    if (_texts.Stage) {
        text->SetText(_texts.Stage(stage, static_cast<std::uint32_t>(_stages.size())));
    }
    // Measured after the new text is set, so the box fits what is shown: a text 90 wide gives a
    // label image 106 wide with the default offset of 16.
    const float width = text->preferredWidth();
    text->rectTransform()->SetSizeDelta({width, text->rectTransform()->sizeDelta().y});
    if (Engine::RectTransform* label = _stageImage.Get()) {
        label->SetSizeDelta({width + _stageTextOffsets, label->sizeDelta().y});
    }
}

void WaterSortRulerBehaviour::SetHeights(float fill, float line, float label) {
    if (Engine::Image* bar = _rulerProgressBar.Get()) {
        bar->SetFillAmount(fill);
    }
    if (Engine::RectTransform* marker = _rulerLine.Get()) {
        marker->SetAnchoredPosition({marker->anchoredPosition().x, line});
    }
    if (Engine::RectTransform* image = _stageImage.Get()) {
        image->SetAnchoredPosition({image->anchoredPosition().x, label});
    }
}

void WaterSortRulerBehaviour::UpdateValue(std::uint32_t currentStage) {
    if (!IsInitialized()) {
        return;
    }
    const float height = Height();
    // With a height of 300 and stage 2's mark at 120, f is 0.4 and all three parts stand at 120.
    // Stage 0 has no mark and gives 0, which also hides the line; the height is tested because it
    // is divided by.
    const float f = currentStage >= 1 && height > 0 ? Mark(currentStage - 1) / height : 0;
    SetHeights(f, f * height, f * height);
    if (Engine::RectTransform* marker = _rulerLine.Get()) {
        marker->gameObject()->SetActive(f != 0);
    }
    SetLabel(currentStage);
}

Engine::Sequence WaterSortRulerBehaviour::UpdateValueAnimated(std::uint32_t stage, bool eventCompleted) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    // Never initialised (its stage list did not match its marks): nothing
    // to move.
    if (!IsInitialized() || Height() <= 0) {
        return sequence;
    }
    const float height = Height();
    const std::size_t last = _stages.size() - 1;
    const float target = eventCompleted ? 1 : (stage >= 1 ? Mark(stage - 1) / height : 0);
    const float begin = eventCompleted ? Mark(last) / height : (stage >= 2 ? Mark(stage - 2) / height : 0);
    // Keeps the line between the first and the last mark while the fill may pass them. With marks
    // from 60 to 280 on a height of 300, completing the event fills from 0.93 to 1 but leaves the
    // line at 280; for stage 1 the fill rises from 0 while the line already waits at 60.
    // std::clamp needs the first mark to be no higher than the last.
    const auto held = [this, last](float y) { return std::clamp(y, Mark(0), Mark(last)); };
    // Applied while the sequence is being built, so the parts take their starting heights even if
    // it plays later.
    SetHeights(begin, held(begin * height), begin * height);
    if (Engine::RectTransform* marker = _rulerLine.Get()) {
        marker->gameObject()->SetActive(true);
    }
    const float y = held(target * height);
    const auto ease = WaterSortCurves::DefaultEase();
    const Engine::Handle<WaterSortRulerBehaviour> self(this);
    sequence.Append(Engine::Tweens::Value(begin, target, MoveSeconds, [self](float v) {
                        if (self.Get() && self.Get()->_rulerProgressBar.Get()) {
                            self.Get()->_rulerProgressBar.Get()->SetFillAmount(v);
                        }
                    }).SetEase(ease));
    if (Engine::RectTransform* marker = _rulerLine.Get()) {
        sequence.Join(Engine::Tweens::AnchoredPositionY(marker, y, MoveSeconds).SetEase(ease));
    }
    if (Engine::RectTransform* label = _stageImage.Get()) {
        sequence.Join(Engine::Tweens::AnchoredPositionY(label, y, MoveSeconds).SetEase(ease));
    }
    sequence.AppendCallback([self, stage] {
        if (self.Get()) {
            self.Get()->SetLabel(stage);
        }
    });
    // A kill part-way would leave the parts between marks, so the end state is written in full,
    // with the same held y the tweens aim at.
    sequence.OnKill([self, stage, target, y] {
        if (WaterSortRulerBehaviour* ruler = self.Get()) {
            ruler->SetLabel(stage);
            ruler->SetHeights(target, y, y);
        }
    });
    _sequence = sequence;
    return sequence;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
