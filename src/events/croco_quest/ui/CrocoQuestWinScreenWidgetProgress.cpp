/*
 * Turns a count of progress into a share of the bar's width and shows it at once or through a
 * tween. Both paths end in the same anchor write, so a given count lands at the same place either
 * way. The target stored by the instant path is what the tween measures against, so it has to be
 * set first; until then each share is 0. Parts are reached through handles that are tested before
 * use, and a missing one is skipped.
 */
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetProgress.h"

#include "base/Format.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestWinScreenWidgetProgress::DescribeCopy(
    Engine::CopyDescription<CrocoQuestWinScreenWidgetProgress>& d) {
    using T = CrocoQuestWinScreenWidgetProgress;
    d.Base<Engine::Behaviour>().Reference(&T::_text).Reference(&T::_barRt).Reference(&T::_fillRt);
}

void CrocoQuestWinScreenWidgetProgress::Configure(std::uint32_t progress, std::uint32_t target,
                                                  const std::string& text) {
    _target = target;
    if (Engine::RectTransform* fill = _fillRt.Get()) {
        SetShare(*fill, Share(progress));
    }
    if (Engine::TextComponent* shown = _text.Get()) {
        shown->SetText(text);
    }
}

// The division is done in floats to keep the fraction, and the cap holds surplus progress inside
// the bar: 3 of 4 gives 0.75, 6 of 4 gives 1.
float CrocoQuestWinScreenWidgetProgress::Share(std::uint32_t progress) const {
    return _target == 0 ? 0.0f : std::min(1.0f, static_cast<float>(progress) / static_cast<float>(_target));
}

// The fill spans its share of the bar by its anchors, so it holds before
// the bar is laid out and through later layouts.
void CrocoQuestWinScreenWidgetProgress::SetShare(Engine::RectTransform& fill, float share) {
    fill.SetAnchorMax({share, fill.anchorMax().y});
    // A width offset of 0 leaves the width to the anchors alone; any other would make the fill
    // longer or shorter than its share.
    fill.SetSizeDelta({0, fill.sizeDelta().y});
}

Engine::Sequence CrocoQuestWinScreenWidgetProgress::GetProgressSequence(std::uint32_t newProgress,
                                                                        float duration, std::string text) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (Engine::RectTransform* fill = _fillRt.Get()) {
        const Engine::Handle<Engine::RectTransform> target = fill;
        // The start is read from the fill's own anchor, while the end share is fixed here, so a
        // later Configure does not move it. The lambdas hold a handle, so a fill that is gone by
        // then is skipped.
        sequence.Append(Engine::Tweens::Value([target] { return target ? target->anchorMax().x : 0.0f; },
                                              [target](float share) {
                                                  if (Engine::RectTransform* moved = target.Get()) {
                                                      SetShare(*moved, share);
                                                  }
                                              },
                                              Share(newProgress), duration)
                            .SetEase(Engine::Ease::InOutSine));
    } else {
        // Without a fill the wait keeps the text change at the same moment.
        sequence.AppendInterval(duration);
    }
    const Engine::Handle<Engine::TextComponent> label = _text;
    sequence.AppendCallback([label, text = std::move(text)] {
        if (Engine::TextComponent* shown = label.Get()) {
            shown->SetText(text);
        }
    });
    return sequence;
}

std::string CrocoQuestWinScreenWidgetProgress::ProgressText(const std::string& mask, std::uint32_t progress,
                                                            std::uint32_t target) {
    try {
        return Base::Format(mask, progress, target);
    } catch (const std::exception&) {
        return mask;
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
