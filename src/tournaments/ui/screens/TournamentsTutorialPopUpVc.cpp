#include "tournaments/ui/screens/TournamentsTutorialPopUpVc.h"

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/ui/screens/TournamentsScreenParts.h"

#include <string>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace A = TournamentsAnalytics;

void TutorialSlideTextConfigurator::DescribeCopy(Engine::CopyDescription<TutorialSlideTextConfigurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&TutorialSlideTextConfigurator::_text)
        .Field(&TutorialSlideTextConfigurator::_slideIndex);
}

namespace {
// A key's text as drawn: shaped and in display order for a right-to-left
// language (the labels turn back in the mirrored window).
std::string Shown(const Localization::LocalizationControllerBase& texts, const std::string& key) {
    return ShapedText::ForLanguage(texts, texts.GetValueByKey(key));
}
} // namespace

void TutorialSlideTextConfigurator::Configure(const TournamentsScreenServices& services) {
    Engine::TextComponent* text = _text.Get();
    if (!text || !services.Root || !services.Root->Settings() || !services.Localization) {
        return;
    }
    const auto& keys = services.Root->Settings()->TutorialDescKey;
    if (_slideIndex < 0 || _slideIndex >= static_cast<int>(keys.size()) || keys[_slideIndex].empty()) {
        return;
    }
    text->SetText(Shown(*services.Localization, keys[_slideIndex]));
}

void TournamentsTutorialPopUpVc::DescribeCopy(Engine::CopyDescription<TournamentsTutorialPopUpVc>& d) {
    d.Base<UiElements::SlidedPopUpVc<TournamentsTutorialArgs>>().Reference(
        &TournamentsTutorialPopUpVc::_titleText);
}

bool TournamentsTutorialPopUpVc::IsSettingsValid() const {
    return SlidedPopUpVc::IsSettingsValid() && Settings()->Settings.Tournament && Settings()->Services;
}

void TournamentsTutorialPopUpVc::OnOpen() {
    if (IsSettingsValid()) {
        const auto& s = Settings()->Settings;
        A::TournamentScreenWithStep(s.Tournament->Name, A::PopupType::tr_onboarding, s.Placement.value_or(""),
                                    1);
    }
}

void TournamentsTutorialPopUpVc::ShowLogic(std::function<void()> onComplete) {
    SlidedPopUpVc::ShowLogic(std::move(onComplete));
    if (Settings()) {
        TournamentsScreenParts::ApplyPopUpSorting(*this, Settings()->Settings.OverrideSorting,
                                                  Settings()->Settings.SortingOrder);
    }
    if (!IsSettingsValid()) {
        return;
    }
    const TournamentsScreenServices& services = *Settings()->Services;
    for (Engine::GameObject* slide : Slides()) {
        if (auto* page = slide ? slide->GetComponent<TutorialSlideTextConfigurator>() : nullptr) {
            page->Configure(services);
        }
    }
    if (Engine::TextComponent* title = _titleText.Get(); title && services.Localization) {
        title->SetText(Shown(*services.Localization, "tournaments_tutorial_title"));
    }
}

void TournamentsTutorialPopUpVc::SendOnBoardingStep(int stepNumber, int fromStep) {
    if (stepNumber == fromStep || !IsSettingsValid()) {
        return;
    }
    const auto& s = Settings()->Settings;
    A::TournamentScreenActionWithStep(
        s.Tournament->Name, A::PopupType::tr_onboarding,
        stepNumber > fromStep ? A::CloseAction::continue_ : A::CloseAction::back, fromStep);
    A::TournamentScreenWithStep(s.Tournament->Name, A::PopupType::tr_onboarding, s.Placement.value_or(""),
                                stepNumber);
}

void TournamentsTutorialPopUpVc::RequestButtonSound() {
    if (IsSettingsValid()) {
        TournamentsScreenParts::PlayClick(Settings()->Services);
    }
}

void TournamentsTutorialPopUpVc::ClosePopUp() {
    if (IsSettingsValid()) {
        const auto& s = *Settings();
        A::TournamentScreenActionWithStep(s.Settings.Tournament->Name, A::PopupType::tr_onboarding,
                                          A::CloseAction::ok, static_cast<int>(s.Pages.Pages.size()));
    }
    SlidedPopUpVc::ClosePopUp();
}

} // namespace Corvane::Tallyrun::Tournaments
