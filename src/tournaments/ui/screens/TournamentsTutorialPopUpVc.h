#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "ui/elements/popups/SlidedPopUp.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Image;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments {

// The tutorial's opening: the bundle's pages as the pager shows them, the
// UI controller's settings and the services.
struct TournamentsTutorialArgs : UiElements::PagesSettings {
    TournamentWithStepsSettings Settings;
    const TournamentsScreenServices* Services = nullptr;
};

// A tutorial page's text: the settings' description key at its index, in
// the game's language; a page without a key keeps its template's text.
class TutorialSlideTextConfigurator : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TutorialSlideTextConfigurator>& d);

    Engine::Handle<Engine::TextComponent> _text;
    int _slideIndex = 0;

    // Sets the page's text now; nothing without a root.
    virtual void Configure(const TournamentsScreenServices& services);
};

// A tutorial page with its text and a picture: the stars or the cup, as the
// settings' `TutorialIsStars` says. The picture is made when the page is
// first configured, again only when the choice changes, and given back
// when the page goes.
class TutorialSlideConfigurator final : public TutorialSlideTextConfigurator {
public:
    using SpriteSource = std::function<std::shared_ptr<Engine::Sprite>()>;

    static void DescribeCopy(Engine::CopyDescription<TutorialSlideConfigurator>& d);

    Engine::Handle<Engine::Image> _image;
    SpriteSource _spriteStars;
    SpriteSource _spriteCup;

    void Configure(const TournamentsScreenServices& services) override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Sprite> _loadedSprite;
    std::optional<bool> _loadedStars;
};

// The short pager that explains tournaments: next on each page, ok on the
// last (which closes it), back one page with the back key. Sends the
// onboarding screen and step actions and plays the click at each change.
class TournamentsTutorialPopUpVc final : public UiElements::SlidedPopUpVc<TournamentsTutorialArgs> {
public:
    static constexpr const char* TemplateName = "Tournaments.TutorialPopUp";
    static constexpr const char* ScreenID = "tournaments_tutorial_popup";

    static void DescribeCopy(Engine::CopyDescription<TournamentsTutorialPopUpVc>& d);

    Engine::Handle<Engine::TextComponent> _titleText;

    std::string ScreenId() const override { return ScreenID; }
    bool IsSettingsValid() const override;

protected:
    void OnOpen() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void ClosePopUp() override;
    void RequestButtonSound() override;
    void SendOnBoardingStep(int stepNumber, int fromStep) override;
};

} // namespace Corvane::Tallyrun::Tournaments
