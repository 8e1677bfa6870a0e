/*
 * Shows the current tournament on the card: the score line, the badge, the countdown and the
 * running or finished look. Initialize comes first and keeps the services; the update methods then
 * read the tournament afresh from them instead of storing it. The countdown is a routine held in
 * `_timer`, started by StartTimer and ended by StopTimer or on reaching zero. Widgets are reached
 * through handles that the template builders fill, and a missing one is skipped.
 */
#include "tournaments/ui/banner/TournamentsBannerView.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/ui/banner/TournamentBannerTimerSizeFitter.h"
#include "tournaments/ui/banner/TournamentsBannerRules.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

using BannerView = TournamentsBannerView;

// Lists only the widget handles. The services, formatter, click subscription and timer are not
// listed, so a copy needs its own Initialize and Subscribe.
void BannerView::DescribeCopy(Engine::CopyDescription<BannerView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BannerView::_button)
        .Reference(&BannerView::_description)
        .Reference(&BannerView::_descriptionAdditional)
        .Reference(&BannerView::_timerTextContainer)
        .Reference(&BannerView::_timerText)
        .Reference(&BannerView::_badgeContainer)
        .Reference(&BannerView::_activeState)
        .Reference(&BannerView::_finishedState);
}

// Defaulted here, where FormatterUtils is a complete type, as destroying `_formatter` requires.
BannerView::TournamentsBannerView() = default;
BannerView::~TournamentsBannerView() = default;

void BannerView::Initialize(const TournamentsScreenServices& services) {
    // The first services stay; later calls change nothing.
    if (_services) {
        return;
    }
    _services = &services;
    // Without localization there is no formatter, and FormatTime then returns an empty string.
    if (services.Localization) {
        _formatter = std::make_unique<FormatterUtils>(services.Localization);
    }
}

void BannerView::Subscribe(std::function<void()> onBannerClick) {
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe(std::move(onBannerClick));
    }
}

void BannerView::Unsubscribe() {
    _click.Reset();
}

namespace {
// Null if any link is missing. A result therefore also proves that `services` and its Root exist,
// which UpdateDescription and StartTimer rely on when they dereference them.
Events::TournamentEvent* Current(const TournamentsScreenServices* services) {
    return services && services->Root ? services->Root->CurrentTournamentEvent() : nullptr;
}
} // namespace

void BannerView::UpdateDescription() {
    Engine::TextComponent* text = _description.Get();
    Events::TournamentEvent* current = Current(_services);
    if (!text || !current) {
        return;
    }
    const TournamentsSettings* settings = _services->Root->Settings();
    const auto line =
        settings && _services->Localization
            ? TournamentsBannerRules::ScoreLineFor(settings->BannerDescKey, WaitingScoreKey, current->Score,
                                                   current->Data.Progress().PendingScore)
            : std::nullopt;
    // No settings, no localization or an empty key: the line is switched off and its old text
    // cleared.
    if (!line) {
        EnableAdditionalDescription(false);
        text->SetText("");
        return;
    }
    EnableAdditionalDescription(true);
    text->SetText(ScoreLine(*_services->Localization, line->Key, line->Score));
}

// The number is formatted first, then put into the translation, and the whole line is shaped last,
// so shaping sees the final text.
std::string BannerView::ScoreLine(const Localization::LocalizationControllerBase& texts,
                                  const std::string& key, std::int32_t score) {
    const auto* numbers = texts.NumberFormatter();
    const std::string number = numbers ? numbers->FormatNumber(score, "N0") : std::to_string(score);
    std::string line = texts.GetValueByKey(key);
    try {
        // If Format throws, the assignment does not happen and `line` still holds the raw
        // translation.
        line = Base::Format(line, number);
    } catch (const Base::FormatException&) {
        // A broken translation shows as it is.
    }
    return ShapedText::ForLanguage(texts, std::move(line));
}

void BannerView::UpdateBadge() {
    if (Engine::GameObject* badge = _badgeContainer.Get()) {
        Events::TournamentEvent* current = Current(_services);
        // Without a tournament the badge goes off.
        badge->SetActive(current && current->NeedShowBannerBadge());
    }
}

std::string BannerView::FormatTime(std::int64_t seconds) const {
    if (!_formatter) {
        return {};
    }
    _formatter->Update();
    return _formatter->FormatTime(std::chrono::seconds(seconds));
}

void BannerView::StartTimer() {
    // Ends the earlier countdown first, so two routines never write the same text. This happens
    // even when no new one can start.
    StopTimer();
    Events::TournamentEvent* current = Current(_services);
    if (!current || !_services->Routines) {
        return;
    }
    _timer = _services->Routines->StartCor(Countdown(current->FinishDate));
    // A hook for views that fit the countdown to a width: the round view resets its fitter here at
    // each start.
    SetTimerSize();
}

// Writes the time left about once a second. `finishDate` is a copy taken at the start, so a
// changed date shows only after another StartTimer.
Engine::Routine BannerView::Countdown(std::int64_t finishDate) {
    if (Engine::TextComponent* text = _timerText.Get()) {
        text->gameObject()->SetActive(true);
    }
    const TimeStampController* clock = _services->Root ? _services->Root->Clock() : nullptr;
    while (true) {
        // The clock is read again on each pass instead of counting down, so late wake-ups do not
        // add up.
        const std::int64_t now = clock ? clock->ServerTimeStamp() : 0;
        // Never below zero: a finish at 1000 gives 3 when the clock reads 997, and 0 when it reads
        // 1005.
        const std::int64_t remaining = std::max<std::int64_t>(0, finishDate - now);
        if (Engine::TextComponent* text = _timerText.Get()) {
            text->SetText(FormatTime(remaining));
        }
        // Tested after the text is set, so the last thing written is zero.
        if (remaining < 1) {
            co_return;
        }
        co_yield Engine::WaitForSecondsRealtime{1.0f};
    }
}

void BannerView::StopTimer() {
    if (_timer.IsRunning() && _services && _services->Routines) {
        _services->Routines->StopCor(_timer);
    }
    // Cleared even when nothing was running, so no stale routine handle is left.
    _timer = {};
}

// Used for the stub: the countdown is ended before zero is written, or its next pass would
// overwrite the text.
void BannerView::ResetTimer() {
    StopTimer();
    if (Engine::TextComponent* text = _timerText.Get()) {
        text->SetText(FormatTime(0));
    }
}

void BannerView::EnableActiveState(bool isActive) {
    if (Engine::GameObject* active = _activeState.Get()) {
        active->SetActive(isActive);
    }
    if (Engine::GameObject* finished = _finishedState.Get()) {
        finished->SetActive(!isActive);
    }
    if (Engine::GameObject* container = _timerTextContainer.Get()) {
        // The container may be the text's own object, as BuildCard sets it, or a parent of it;
        // switching both covers either case.
        container->SetActive(isActive);
        if (Engine::TextComponent* text = _timerText.Get()) {
            text->gameObject()->SetActive(isActive);
        }
    }
}

void BannerView::EnableAdditionalDescription(bool isEnabled) {
    if (Engine::GameObject* additional = _descriptionAdditional.Get()) {
        additional->SetActive(isEnabled);
    }
}

void BannerView::OnDestroy() {
    // The routine is run by the services' `Routines`, not by this object, so it has to be stopped
    // here before the view it writes to is gone.
    StopTimer();
    _click.Reset();
    Engine::Behaviour::OnDestroy();
}

void TournamentsBannerRoundView::DescribeCopy(Engine::CopyDescription<TournamentsBannerRoundView>& d) {
    // Adds the fitter to the base's list, so a copied round view keeps its link to it.
    d.Base<TournamentsBannerView>().Reference(&TournamentsBannerRoundView::_timerFitter);
}

// Puts the countdown back to its own size at each start; a width change can then make the fitter
// limit it again.
void TournamentsBannerRoundView::SetTimerSize() {
    if (TournamentBannerTimerSizeFitter* fitter = _timerFitter.Get()) {
        fitter->Apply();
    }
}

} // namespace Corvane::Tallyrun::Tournaments
