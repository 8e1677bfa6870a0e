#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "ui/elements/popups/SlidedPopUp.h"

#include <string>

namespace Corvane::Engine {
class TextComponent;
}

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
    void Configure(const TournamentsScreenServices& services);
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
