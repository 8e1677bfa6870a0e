/*
 * Runs the tutorial popup: fills its pages and title in the game's language, picks each page's
 * picture, and reports the steps the player takes. ShowLogic lets the base pager show first, then
 * passes the services to each slide's configurator. The step, sound and close overrides send
 * nothing unless IsSettingsValid holds, as they read the tournament and the services. Steps in the
 * reports count from 1, while slide indexes count from 0.
 */
#include "tournaments/ui/screens/TournamentsTutorialPopUpVc.h"

#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsSettings.h"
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
    const TournamentsSettings* settings = services.ModuleSettings();
    if (!text || !settings || !services.Localization) {
        return;
    }
    const auto& keys = settings->TutorialDescKey;
    // The range is tested before the key is read, and the cast keeps the comparison signed. With
    // two keys, a page at index 2 returns here and keeps its text.
    if (_slideIndex < 0 || _slideIndex >= static_cast<int>(keys.size()) || keys[_slideIndex].empty()) {
        return;
    }
    text->SetText(Shown(*services.Localization, keys[_slideIndex]));
}

// The loaded sprite and choice are not described: they are running state, which Configure fills
// in.
void TutorialSlideConfigurator::DescribeCopy(Engine::CopyDescription<TutorialSlideConfigurator>& d) {
    d.Base<TutorialSlideTextConfigurator>()
        .Reference(&TutorialSlideConfigurator::_image)
        .Field(&TutorialSlideConfigurator::_spriteStars)
        .Field(&TutorialSlideConfigurator::_spriteCup);
}

void TutorialSlideConfigurator::Configure(const TournamentsScreenServices& services) {
    // The text and the picture are independent: missing texts or a missing key end the base call
    // early, but the picture is still set.
    TutorialSlideTextConfigurator::Configure(services);
    Engine::Image* image = _image.Get();
    const TournamentsSettings* settings = services.ModuleSettings();
    if (!image || !settings) {
        return;
    }
    const bool stars = settings->TutorialIsStars;
    // _loadedStars is empty until the first load, and an empty optional differs from both true and
    // false. So a first call with stars false still loads the cup, and a second one returns here.
    if (_loadedStars == stars) {
        return;
    }
    const SpriteSource& source = stars ? _spriteStars : _spriteCup;
    // Replacing the pointer gives up this page's hold on the previous picture; an empty source
    // leaves the image without a sprite.
    _loadedSprite = source ? source() : nullptr;
    _loadedStars = stars;
    image->SetSprite(_loadedSprite);
}

void TutorialSlideConfigurator::OnDestroy() {
    // The image lets go of the sprite before the page drops its own pointer. The image may already
    // be gone, hence the check.
    if (Engine::Image* image = _image.Get()) {
        image->SetSprite(nullptr);
    }
    _loadedSprite.reset();
    _loadedStars.reset();
}

void TournamentsTutorialPopUpVc::DescribeCopy(Engine::CopyDescription<TournamentsTutorialPopUpVc>& d) {
    d.Base<UiElements::SlidedPopUpVc<TournamentsTutorialArgs>>().Reference(
        &TournamentsTutorialPopUpVc::_titleText);
}

bool TournamentsTutorialPopUpVc::IsSettingsValid() const {
    // The order guards the reads: Settings() is dereferenced only after the base check has passed.
    return SlidedPopUpVc::IsSettingsValid() && Settings()->Settings.Tournament && Settings()->Services;
}

void TournamentsTutorialPopUpVc::OnOpen() {
    if (IsSettingsValid()) {
        // Reports the first page as step 1; a missing placement is sent as an empty string.
        const auto& s = Settings()->Settings;
        A::TournamentScreenWithStep(s.Tournament->Name, A::PopupType::tr_onboarding, s.Placement.value_or(""),
                                    1);
    }
}

void TournamentsTutorialPopUpVc::ShowLogic(std::function<void()> onComplete) {
    SlidedPopUpVc::ShowLogic(std::move(onComplete));
    // Sorting needs only the settings, so it is applied even when the tournament or services are
    // missing and the rest is skipped.
    if (Settings()) {
        TournamentsScreenParts::ApplyPopUpSorting(*this, Settings()->Settings.OverrideSorting,
                                                  Settings()->Settings.SortingOrder);
    }
    if (!IsSettingsValid()) {
        return;
    }
    const TournamentsScreenServices& services = *Settings()->Services;
    for (Engine::GameObject* slide : Slides()) {
        // Configure is virtual, so a page with a picture sets it through this same call. Null
        // slides and slides without a configurator are passed over.
        if (auto* page = slide ? slide->GetComponent<TutorialSlideTextConfigurator>() : nullptr) {
            page->Configure(services);
        }
    }
    if (Engine::TextComponent* title = _titleText.Get(); title && services.Localization) {
        title->SetText(Shown(*services.Localization, "tournaments_tutorial_title"));
    }
}

void TournamentsTutorialPopUpVc::SendOnBoardingStep(int stepNumber, int fromStep) {
    // Staying on the same page reports nothing. Going from 1 to 2 sends continue_ for step 1, then
    // the screen for step 2; going from 2 to 1 sends back for step 2, then the screen for step 1.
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
        // The ok action carries the page count as its step, so 3 for three pages. It is sent
        // before the base closes the popup, while invalid settings skip only the report, not the
        // closing.
        const auto& s = *Settings();
        A::TournamentScreenActionWithStep(s.Settings.Tournament->Name, A::PopupType::tr_onboarding,
                                          A::CloseAction::ok, static_cast<int>(s.Pages.Pages.size()));
    }
    SlidedPopUpVc::ClosePopUp();
}

} // namespace Corvane::Tallyrun::Tournaments
