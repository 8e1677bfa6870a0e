#pragma once

#include "engine/Behaviour.h"
#include "engine/LayoutElement.h"
#include "engine/text/TextComponent.h"

#include <cstdint>

namespace Corvane::Tallyrun::Menus {

// One of the main menu's alternative title rows; its layout element's
// minimum height is the room it needs.
class MainMenuTitleScoreContainer : public Engine::Behaviour {
public:
    // The design heights of the four rows.
    static constexpr float TitleOnlyHeight = 68;
    static constexpr float TitleAndScoreHeight = 130;
    static constexpr float ScoreOnlyTabletHeight = 80;
    static constexpr float ScoreOnlyHeight = 48;

    static void DescribeCopy(Engine::CopyDescription<MainMenuTitleScoreContainer>& d);

    // Authored in templates; the score text may be null.
    void Setup(Engine::TextComponent* scoreText, Engine::LayoutElement* layoutElement);

    float Height() const;
    // The score in the game's score format, when the row has a score text.
    void SetScore(std::int32_t score);
    Engine::TextComponent* ScoreText() const { return _scoreText.Get(); }

private:
    Engine::Handle<Engine::TextComponent> _scoreText;
    Engine::Handle<Engine::LayoutElement> _layoutElement;
};

} // namespace Corvane::Tallyrun::Menus
