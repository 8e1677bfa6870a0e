#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetProgress.h"

#include "base/Format.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestWinScreenWidgetProgress::DescribeCopy(Engine::CopyDescription<CrocoQuestWinScreenWidgetProgress>& d) {
    using T = CrocoQuestWinScreenWidgetProgress;
    d.Base<Engine::Behaviour>().Reference(&T::_text).Reference(&T::_barRt).Reference(&T::_fillRt);
}

void CrocoQuestWinScreenWidgetProgress::Configure(std::uint32_t progress, std::uint32_t target,
                                                  const std::string& text) {
    _target = target;
    Engine::RectTransform* bar = _barRt.Get();
    Engine::RectTransform* fill = _fillRt.Get();
    if (bar && fill) {
        const float share = target == 0 ? 0.0f : std::min(1.0f, static_cast<float>(progress) / static_cast<float>(target));
        fill->SetSizeDelta({bar->rect().width * share, fill->sizeDelta().y});
    }
    if (Engine::TextComponent* shown = _text.Get()) {
        shown->SetText(text);
    }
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
