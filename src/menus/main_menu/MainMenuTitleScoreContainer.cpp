/*
 * Holds one title row's score text and layout element through handles that are looked up on each
 * use, so a row lacking either still answers its calls.
 */
#include "menus/main_menu/MainMenuTitleScoreContainer.h"

#include "ui/helpers/SeedsUtils.h"

namespace Corvane::Tallyrun::Menus {

void MainMenuTitleScoreContainer::DescribeCopy(Engine::CopyDescription<MainMenuTitleScoreContainer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&MainMenuTitleScoreContainer::_scoreText)
        .Reference(&MainMenuTitleScoreContainer::_layoutElement);
}

void MainMenuTitleScoreContainer::Setup(Engine::TextComponent* scoreText,
                                        Engine::LayoutElement* layoutElement) {
    _scoreText = Engine::Handle<Engine::TextComponent>(scoreText);
    _layoutElement = Engine::Handle<Engine::LayoutElement>(layoutElement);
}

// A row without a layout element reports 0, so it counts as fitting any room that is not negative.
float MainMenuTitleScoreContainer::Height() const {
    const Engine::LayoutElement* element = _layoutElement.Get();
    return element ? element->minHeight() : 0;
}

// Does nothing in a row without a score text, so callers need not ask which row they hold.
void MainMenuTitleScoreContainer::SetScore(std::int32_t score) {
    if (Engine::TextComponent* text = _scoreText.Get()) {
        text->SetText(SeedsUtils::ScoreFormat(score));
    }
}

} // namespace Corvane::Tallyrun::Menus
