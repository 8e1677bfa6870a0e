/*
 * Shows how many calibration games remain and reacts to the buttons, the escape key and tournament
 * updates. Open must come before ShowLogic: it stores _args, without which ShowLogic neither
 * writes the line nor subscribes to updates. HideLogic clears _args again, and from then on the
 * settings check fails and Services() is null. The screen hold is taken on showing and released on
 * hiding, unloading or destruction, whichever comes first.
 */
#include "tournaments/ui/screens/TournamentsCalibrationScreenController.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/ui/screens/TournamentsCalibrationTexts.h"
#include "ui/windows/IWindowsManager.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace A = TournamentsAnalytics;
using CalibrationScreen = TournamentsCalibrationScreenController;

// Lists the base and the handle members. The state of a single showing (_args, the subscriptions
// and the hold) is left out.
void CalibrationScreen::DescribeCopy(Engine::CopyDescription<CalibrationScreen>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&CalibrationScreen::_windowCanvas)
        .Reference(&CalibrationScreen::_backBtn)
        .Reference(&CalibrationScreen::_helpBtn)
        .Reference(&CalibrationScreen::_actionBtn)
        .Reference(&CalibrationScreen::_actionBtnRect)
        .Reference(&CalibrationScreen::_description)
        .Reference(&CalibrationScreen::_objectsToDisableInTabletLandscape);
}

// The arguments are kept even when incomplete; later steps check them through IsSettingsValid, and
// the opening is reported just for a complete set.
void CalibrationScreen::Open(const TournamentsScreenArgs& args) {
    _args = args;
    if (IsSettingsValid()) {
        const Events::TournamentEvent& t = *_args->Settings.Tournament;
        A::TournamentScreen(t.Name, A::PopupType::tr_calibration, _args->Settings.Placement.value_or(""),
                            t.CalibrationGamesLeft);
    }
}

bool CalibrationScreen::IsSettingsValid() const {
    return _args && _args->Settings.Tournament && _args->Services;
}

// The action travels as an int and is cast back here, so callers must pass a value of
// A::CloseAction. After HideLogic has cleared _args this does nothing.
void CalibrationScreen::SendAction(int action) const {
    if (IsSettingsValid()) {
        A::TournamentScreenAction(_args->Settings.Tournament->Name, A::PopupType::tr_calibration,
                                  static_cast<A::CloseAction>(action));
    }
}

void CalibrationScreen::PlayClick() const {
    TournamentsScreenParts::PlayClick(Services());
}

void CalibrationScreen::OnSubscribe() {
    // The handlers capture this, so the subscriptions are held in _clicks and dropped in
    // OnUnsubscribe.
    _clicks = TournamentsScreenParts::SubscribeClicks({{_backBtn.Get(), [this] { OnBackButton(); }},
                                                       {_helpBtn.Get(), [this] { OnInfoButton(); }},
                                                       {_actionBtn.Get(), [this] { OnPlayButton(); }}});
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // Escape takes the same path as the back button, with its analytics and click sound.
        manager->SetOnEscape([this] { OnBackButton(); });
    }
    TournamentsUiController* ui = TournamentsScreenParts::Ui(Services());
    // The flag is read now, not a frame later. The help button opens the tutorial whatever the
    // flag says.
    if (ui && !ui->IsTutorialPopUpShown()) {
        // The tutorial goes over this screen once it is on top.
        ::Corvane::Extensions::GamehostEngineComponentExt::DelayFrames(
            this, [ui] { ui->ShowTutorialPopUp(); }, 1);
    }
}

void CalibrationScreen::OnUnsubscribe() {
    _clicks.clear();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // An empty handler replaces the one that captured this, so the manager no longer calls
        // into this screen.
        manager->SetOnEscape({});
    }
}

std::string CalibrationScreen::GetLabelText(int count) const {
    TournamentsCalibrationTexts::LabelSource source;
    const Localization::LocalizationControllerBase* texts =
        _args && _args->Services ? _args->Services->Localization.get() : nullptr;
    // Without the module's settings (a screen shown on its own) the designed
    // keys still name the line, so it never comes out empty.
    const TournamentsSettings designed;
    // Points at the local defaults until the module's own settings are found; both keys are copied
    // into `source` below.
    const TournamentsSettings* settings = &designed;
    if (_args && _args->Services && _args->Services->Root && _args->Services->Root->Settings()) {
        settings = _args->Services->Root->Settings();
    }
    source.OneLevelLeftKey = settings->CalibrationOneLevelLeftKey;
    source.ManyLevelsLeftKey = settings->CalibrationManyLevelsLeftKey;
    // The two lambdas hold a plain pointer to the localization controller, which is enough because
    // `source` does not outlive this call.
    if (texts) {
        source.Text = [texts](std::string_view key) { return texts->GetValueByKey(key); };
        source.IsArabic = texts->IsArabic();
        source.ShapeArabic = [texts](std::string_view text) {
            return ShapedText::ForLanguage(*texts, std::string(text));
        };
    }
    using Localization::ThemeManager;
    // A colour the theme lacks falls back to white.
    source.Title =
        ThemeManager::GetColorStatic(TournamentsThemeColorsKey::tn_title).value_or(Engine::Color::white());
    source.Description = ThemeManager::GetColorStatic(TournamentsThemeColorsKey::tn_description)
                             .value_or(Engine::Color::white());
    return TournamentsCalibrationTexts::GetLabelText(count, source);
}

void CalibrationScreen::ShowLogic(std::function<void()> onComplete) {
    if (IsSettingsValid()) {
        Events::TournamentEvent& t = *_args->Settings.Tournament;
        t.Data.SetVisitedTournamentScreen(true);
        // Paired with the Release calls in HideLogic, OnUnload and OnDestroy.
        _hold.Take();
        if (Engine::TextComponent* description = _description.Get()) {
            description->SetText(GetLabelText(t.CalibrationGamesLeft));
        }
        if (TournamentsController* root = _args->Services->Root) {
            // Subscribed after the line is written, and dropped first thing in HideLogic.
            _tournamentUpdated = root->TournamentUpdated.Subscribe([this] { OnTournamentUpdated(); });
        }
        TournamentsScreenParts::ApplyScreenSorting(Services(), _windowCanvas.Get());
    }
    // Outside the settings check, as it depends on the device alone. The base call below also runs
    // without valid settings, so onComplete is handed on either way.
    ApplyParticleState();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void CalibrationScreen::HideLogic(std::function<void()> onComplete) {
    // Dropped before _args is cleared, so no update reaches a screen without its tournament.
    _tournamentUpdated.Reset();
    // Has to be fetched before _args.reset(): Services() reads _args and would give null
    // afterwards, leaving Release without the controller.
    TournamentsUiController* ui = TournamentsScreenParts::Ui(Services());
    _args.reset();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    _hold.Release(ui);
}

void CalibrationScreen::OnUnload() {
    // Serves an unload with no hide before it, when _args still leads to the services.
    _hold.Release(TournamentsScreenParts::Ui(Services()));
}

void CalibrationScreen::OnDestroy() {
    // After an unload the module may be gone: nothing is asked of it then.
    if (_hold.IsHeld())
        _hold.Release(TournamentsScreenParts::Ui(Services()));
    AbstractWindowViewController::OnDestroy();
}

void CalibrationScreen::OnTournamentUpdated() {
    TournamentsController* root = IsSettingsValid() ? _args->Services->Root : nullptr;
    if (!root) {
        return;
    }
    // The events are compared by address, not by name: another event object counts as a
    // replacement even if its name is the same.
    if (Events::TournamentEvent* current = root->CurrentTournamentEvent();
        current && current == _args->Settings.Tournament) {
        if (Engine::TextComponent* description = _description.Get()) {
            description->SetText(GetLabelText(current->CalibrationGamesLeft));
        }
        return;
    }
    // The tournament is gone (or replaced): its screen with it.
    SendAction(static_cast<int>(A::CloseAction::close));
    // Reset before Back, so a further update cannot report the close and go back a second time.
    _tournamentUpdated.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

void CalibrationScreen::OnInfoButton() {
    SendAction(static_cast<int>(A::CloseAction::info));
    PlayClick();
    if (TournamentsUiController* ui = TournamentsScreenParts::Ui(Services())) {
        ui->ShowTutorialPopUp();
    }
}

void CalibrationScreen::OnBackButton() {
    // Reported before Back: hiding clears _args, and the action would then be dropped.
    SendAction(static_cast<int>(A::CloseAction::back));
    PlayClick();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

void CalibrationScreen::OnPlayButton() {
    SendAction(static_cast<int>(A::CloseAction::play));
    PlayClick();
    // The rectangle is optional, so a null pointer can be passed here.
    TournamentsScreenParts::PlayLevel(Services(), _actionBtnRect.Get());
}

// Turning the device while the screen is open can change the answer in ApplyParticleState, so it
// is worked out again after the base has handled the turn.
void CalibrationScreen::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    ApplyParticleState();
}

void CalibrationScreen::ApplyParticleState() {
    // Off for a tablet in landscape; a phone keeps the effects in both orientations.
    const bool on =
        !(::Corvane::Utils::ScreenUtils::IsTablet() && ::Corvane::Utils::ScreenUtils::IsLandscape());
    for (const auto& object : _objectsToDisableInTabletLandscape) {
        if (Engine::GameObject* o = object.Get()) {
            o->SetActive(on);
        }
    }
}

} // namespace Corvane::Tallyrun::Tournaments
