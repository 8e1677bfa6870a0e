/*
 * Runs the restart popup from opening to close, driven by a copy of the settings it was opened
 * with. Open stores them, ShowLogic reports the screen and fills and sizes the popup, and the two
 * click handlers report, play the sound and act. Callbacks that may open another window are copied
 * out of `_settings` before they run, since a new Open overwrites it.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"

#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupScaler.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {
namespace {

// Shared by the show report and the action reports, so both name the same screen.
constexpr auto Screen = SnakesAndLaddersAnalytics::ScreenType::snakes_and_ladders_finish_restart;

} // namespace

void SnakesAndLaddersRestartPopupVc::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersRestartPopupVc>& d) {
    d.Base<SnakesAndLaddersPopupVcBase>()
        .Reference(&SnakesAndLaddersRestartPopupVc::_textTitle)
        .Reference(&SnakesAndLaddersRestartPopupVc::_textDescription)
        .Reference(&SnakesAndLaddersRestartPopupVc::_textOk)
        .Reference(&SnakesAndLaddersRestartPopupVc::_textToEvent)
        .Reference(&SnakesAndLaddersRestartPopupVc::_buttonOk)
        .Reference(&SnakesAndLaddersRestartPopupVc::_buttonToEvent)
        .Reference(&SnakesAndLaddersRestartPopupVc::_root)
        .Reference(&SnakesAndLaddersRestartPopupVc::_scaler);
}

void SnakesAndLaddersRestartPopupVc::Open(const SnakesAndLaddersRestartPopupSettings& settings) {
    _settings = settings;
    // PlayClick in the base reads `_soundsClick`, not the settings, so it is refreshed at each
    // opening.
    _soundsClick = _settings.SoundsClick;
    IsRealHide = false;
    if (_settings.OnOpen) {
        _settings.OnOpen();
    }
}

void SnakesAndLaddersRestartPopupVc::ShowLogic(std::function<void()> onComplete) {
    if (const SnakesAndLaddersAnalyticsSource* ev = _settings.Reports ? _settings.Reports() : nullptr) {
        SnakesAndLaddersAnalytics::OnScreenShow(*ev, Screen, "ge_screen");
    }
    // The texts go in before Fit, which measures what the fields hold; fitting earlier would size
    // the popup for the previous texts.
    ShowTexts({{_textTitle.Get(), &_settings.Title},
               {_textDescription.Get(), &_settings.Text},
               {_textOk.Get(), &_settings.Ok},
               {_textToEvent.Get(), &_settings.ToEvent}});
    SnakesAndLaddersPopupVcBase::ShowLogic(std::move(onComplete));
    Fit(_scaler.Get(), _root.Get(), _textTitle.Get(), _textDescription.Get());
}

void SnakesAndLaddersRestartPopupVc::OnSubscribe() {
    // The back key shares OnClickOk, so it is reported as "ok" and plays the click sound too.
    BindButtons(
        {{_buttonOk.Get(), [this] { OnClickOk(); }}, {_buttonToEvent.Get(), [this] { OnClickToEvent(); }}},
        [this] { OnClickOk(); });
}

void SnakesAndLaddersRestartPopupVc::OnRealClose() {
    // A copy: the action may open a window that reuses this one.
    if (const auto onClosed = _settings.OnClosed) {
        onClosed();
    }
}

// Reports and plays the sound before closing, while `_settings` still belongs to this opening: the
// OnClosed action may reopen the popup with others.
void SnakesAndLaddersRestartPopupVc::OnClickOk() {
    Report("ok");
    PlayClick();
    ClosePopup(::Corvane::Core::TypeKey::Of<SnakesAndLaddersRestartPopupVc>());
}

void SnakesAndLaddersRestartPopupVc::OnClickToEvent() {
    Report("to_event");
    PlayClick();
    // Called through a copy, because replacing `_settings` during the call would destroy the
    // function while it runs.
    if (const auto onToEvent = _settings.OnToEventClick) {
        onToEvent();
    }
}

void SnakesAndLaddersRestartPopupVc::Report(std::string_view action) const {
    // Both an empty `Reports` and a null result from it skip the report, and the click goes on as
    // usual.
    if (const SnakesAndLaddersAnalyticsSource* ev = _settings.Reports ? _settings.Reports() : nullptr) {
        SnakesAndLaddersAnalytics::OnScreenAction(*ev, Screen, action);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
