/*
 * Puts one score gain into its text field and shows or hides the owning object by the sign of that
 * gain.
 */
#include "game_ui/window/win/cards/StatisticsScoreChange.h"

#include "engine/GameObject.h"
#include "ui/helpers/SeedsUtils.h"

namespace Corvane::Tallyrun::GameUi {

void StatisticsScoreChange::DescribeCopy(Engine::CopyDescription<StatisticsScoreChange>& d) {
    d.Base<Engine::Behaviour>().Reference(&StatisticsScoreChange::_deltaText);
}

void StatisticsScoreChange::SetDelta(std::int32_t delta) {
    // A gain of 0 or below switches the whole object off; the text is still rewritten while it is
    // hidden.
    gameObject()->SetActive(delta > 0);
    if (Engine::TextComponent* text = _deltaText.Get())
        text->SetText(SeedsUtils::ScoreFormat(delta));
}

} // namespace Corvane::Tallyrun::GameUi
