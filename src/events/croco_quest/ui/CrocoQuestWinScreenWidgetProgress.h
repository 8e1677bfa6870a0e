#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The result screen card's bar: the fill takes progress / target of the
// bar's width (a target of 0 shows an empty bar) under the text. The fill
// is anchored at the bar's left edge.
class CrocoQuestWinScreenWidgetProgress final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestWinScreenWidgetProgress>& d);

    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::RectTransform> _barRt;
    Engine::Handle<Engine::RectTransform> _fillRt;

    void Configure(std::uint32_t progress, std::uint32_t target, const std::string& text);
    // The fill's move to `newProgress` of the target over `duration` (ease
    // in-out sine), then `text`. The target is Configure's.
    Engine::Sequence GetProgressSequence(std::uint32_t newProgress, float duration, std::string text);
    // "um_croco_widget_levels_mask" with {0} the levels won and {1} the
    // race's; the mask itself when it does not format.
    static std::string ProgressText(const std::string& mask, std::uint32_t progress, std::uint32_t target);

private:
    float Share(std::uint32_t progress) const;
    static void SetShare(Engine::RectTransform& fill, float share);

    std::uint32_t _target = 0;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
