/*
 * Starts the selected day's level, or goes through a download first and then repeats the click.
 * OnPlayButtonClick turns the loading state on and asks the resource manager for content; the
 * events hooked up in SubscribeDownloads lead back to another click or to LevelStartError.
 * _isLoadingActive ties these together: the event handlers ignore news that arrives while nobody
 * waits for a level. The loading state must therefore be on before a download is requested, and
 * off before the click is repeated.
 */
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayBehaviour.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

// The calendar's play button: a day started, its pack fetched first, or the
// popup that says why it cannot start.
namespace Corvane::Tallyrun::DailyChallenge {

// The handlers capture `this`, so the entries in _subscriptions must not outlive the window.
void DailyChallengeCalendarWindow::SubscribeDownloads() {
    if (!_root || !_root->ResourceManager()) {
        return;
    }
    DailyChallengeResourceManager& resources = *_root->ResourceManager();
    _subscriptions.push_back(
        resources.CvrDownloaded().Subscribe([this](const DailyChallengeBackendFileModel& file, bool success) {
            OnCvrDownloaded(file, success);
        }));
    _subscriptions.push_back(resources.ContentUpdated().Subscribe([this] { OnContentUpdated(); }));
    _subscriptions.push_back(resources.DownloadError().Subscribe(
        [this](PopupReason reason, const std::shared_ptr<Core::IFallbackData>& fallback) {
            OnDownloadError(reason, fallback);
        }));
}

// Empty when there is no current page, no selected day on it, or no data behind the page.
std::optional<Core::DateTime> DailyChallengeCalendarWindow::SelectedDate() const {
    const DailyChallengeCalendarMonthBehaviour* month = GetCurrentMonth();
    const DailyChallengeCalendarDayBehaviour* day = month ? month->SelectedDay() : nullptr;
    if (!day || !month->Data()) {
        return std::nullopt;
    }
    return day->Data().Date;
}

void DailyChallengeCalendarWindow::OnPlayButtonClick() {
    if (_isJumpActive || !_root) {
        return;
    }
    if (_root->SoundController())
        _root->SoundController()->PlayClick();
    // With no day selected, the scroll data is rebuilt once and the selection read again. If that
    // yields no day either, the click does nothing more.
    std::optional<Core::DateTime> day = SelectedDate();
    if (!day) {
        UpdateScrollData();
        SetDataToScroll(false);
        day = SelectedDate();
        if (!day) {
            return;
        }
    }
    const auto file = _root->DataController()->GetFileByDateWithRepeatableReplacement(*day);
    const bool local = _root->InitializationData().Settings.UseCustomCvr;
    // A custom pack setting skips the check for a cached file, and `local` tells the receiver so.
    if ((file && _root->CacheManager()->IsFileAndDataExists(&*file)) || local) {
        // Stored before the request goes out, so code run by the request already sees this day.
        _root->LastRequestedLevelDate = *day;
        if (const auto& sender = _root->InitializationData().AppStateSender) {
            sender->RequestLevelStart(*day, _root->GetProgressForDay(*day), PlayClickSource::calendar, local);
        }
        return;
    }
    if (HasInternet()) {
        // Must come before DownloadContent: an answer that arrived during that call would be
        // ignored if the loading state were still off.
        ShowLoadingAnimation(true);
        _root->ResourceManager()->DownloadContent();
        return;
    }
    // Offline the popup comes straight away, with no loading state to undo.
    if (_settings.RequestLevelStartError) {
        _settings.RequestLevelStartError(*day, DailyChallengeVanePopupDataProvider::GetNoInternetPopupData());
    }
}

// Does nothing during a jump or when loading already shows. When animated, the progress group
// fades in from 0 to 0.3 seconds and the popover from 1.0 to 1.3.
void DailyChallengeCalendarWindow::ShowLoadingAnimation(bool animated) {
    if (_isJumpActive || _isLoadingActive) {
        return;
    }
    if (Engine::Button* play = _playButton.Get()) {
        play->SetInteractable(false);
    }
    _isLoadingActive = true;
    const float seconds = animated ? 0.3f : 0.0f;
    if (Engine::CanvasGroup* progress = _progressGroup.Get()) {
        Engine::Tweens::KillTarget(progress, true);
        Engine::Tweens::Alpha(progress, 1, seconds).SetLink(progress->gameObject());
    }
    if (Engine::CanvasGroup* popover = _popover.Get()) {
        // The kill goes before SetActive(true), because a fade-out from HideLoadingAnimation ends
        // by turning the popover off.
        Engine::Tweens::KillTarget(popover, true);
        popover->SetAlpha(0);
        popover->gameObject()->SetActive(true);
        Engine::Tweens::Alpha(popover, 1, seconds)
            .SetDelay(animated ? 1.0f : 0.0f)
            .SetLink(popover->gameObject());
    }
}

void DailyChallengeCalendarWindow::HideLoadingAnimation() {
    // Done before the early return, so the button becomes clickable even if no loading was active.
    if (Engine::Button* play = _playButton.Get()) {
        play->SetInteractable(true);
    }
    if (!_isLoadingActive) {
        return;
    }
    _isLoadingActive = false;
    _isJumpActive = false;
    if (Engine::CanvasGroup* progress = _progressGroup.Get()) {
        Engine::Tweens::KillTarget(progress, true);
        Engine::Tweens::Alpha(progress, 0, 0.3f).SetLink(progress->gameObject());
    }
    if (Engine::CanvasGroup* popover = _popover.Get(); popover && popover->gameObject()->activeSelf()) {
        Engine::Tweens::KillTarget(popover, true);
        Engine::Tweens::Alpha(popover, 0, 0.3f)
            .SetLink(popover->gameObject())
            .OnComplete([handle = _popover] {
                // The popover may be destroyed during the fade, hence the handle.
                if (Engine::CanvasGroup* group = handle.Get())
                    group->gameObject()->SetActive(false);
            });
    }
}

// Ends the loading state first so the button works again behind the popup. Analytics gets the
// reason even when no day is selected; the popup needs both a day and a callback.
void DailyChallengeCalendarWindow::LevelStartError(DailyChallengeVanePopupData popup) {
    HideLoadingAnimation();
    DailyChallengeAnalytics::NoContent(popup.Reason);
    const std::optional<Core::DateTime> day = SelectedDate();
    if (_settings.RequestLevelStartError && day) {
        _settings.RequestLevelStartError(*day, std::move(popup));
    }
}

void DailyChallengeCalendarWindow::OnCvrDownloaded(const DailyChallengeBackendFileModel& file, bool success) {
    if (_isJumpActive || !_isLoadingActive || _scrollData.empty()) {
        return;
    }
    const Core::DateTime month = _scrollData[static_cast<std::size_t>(ShownMonthIndex())].MonthDate;
    // The file is looked up by the shown month's date. A pack for another month, say after the
    // player scrolled on, leaves the loading state running.
    const auto shown = _root->DataController()->GetFileByDateWithRepeatableReplacement(month);
    if (!shown || shown->FileId != file.FileId) {
        return;
    }
    // With _isLoadingActive still set, the repeated click could not show loading again.
    HideLoadingAnimation();
    if (success) {
        OnPlayButtonClick();
        return;
    }
    const DailyChallengeResourceManager& resources = *_root->ResourceManager();
    // When the manager has no recorded error, the reason falls back to no_content.
    LevelStartError(DailyChallengeVanePopupDataProvider::ForReason(
        resources.LastErrorPopupData().value_or(PopupReason::no_content)));
}

void DailyChallengeCalendarWindow::OnContentUpdated() {
    if (_isJumpActive || !_isLoadingActive) {
        return;
    }
    const std::optional<Core::DateTime> day = SelectedDate();
    // The day is in the new content, so the wait goes on until OnCvrDownloaded or OnDownloadError
    // answers.
    if (day && _root->DataController()->GetContentByDate(*day)) {
        return;
    }
    LevelStartError(
        DailyChallengeVanePopupDataProvider::ForReason(_root->ResourceManager()->DefineErrorPopupData()));
}

// Only the reason selects the popup; the fallback data is not used.
void DailyChallengeCalendarWindow::OnDownloadError(PopupReason reason,
                                                   const std::shared_ptr<Core::IFallbackData>&) {
    if (_isJumpActive || !_isLoadingActive) {
        return;
    }
    LevelStartError(DailyChallengeVanePopupDataProvider::ForReason(reason));
}

} // namespace Corvane::Tallyrun::DailyChallenge
