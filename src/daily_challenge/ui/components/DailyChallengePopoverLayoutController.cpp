/*
 * Fits a popover to its text: the text's width is fixed first, its wrapped height is measured at
 * that width, and the content then takes that height plus padding.
 */
#include "daily_challenge/ui/components/DailyChallengePopoverLayoutController.h"

#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengePopoverLayoutController::DescribeCopy(
    Engine::CopyDescription<DailyChallengePopoverLayoutController>& d) {
    using P = DailyChallengePopoverLayoutController;
    d.Base<Engine::Behaviour>()
        .Reference(&P::Content)
        .Reference(&P::Text)
        .Field(&P::PaddingLeft)
        .Field(&P::PaddingTop);
}

void DailyChallengePopoverLayoutController::UpdateLayout() {
    Engine::RectTransform* content = Content.Get();
    Engine::TextComponent* text = Text.Get();
    if (!content || !text)
        return;
    Engine::RectTransform* textRect = text->rectTransform();
    // The padding counts on both sides: a content 320 wide with 16 leaves 288.
    const float width = content->rect().width - 2 * PaddingLeft;
    textRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    textRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 0);
    const float height = text->GetPreferredValues(text->text(), width, 0).y;
    textRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    // A text 40 high with padding 8 gives 56. The zero keeps the width equal to the anchors' span.
    content->SetSizeDelta({0, height + 2 * PaddingTop});
}

} // namespace Corvane::Tallyrun::DailyChallenge
