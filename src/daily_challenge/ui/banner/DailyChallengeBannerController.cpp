/*
 * Runs the main menu's daily challenge card: it finds the module root, follows date, language and
 * session events, reports the state of the month's pack and decides what a tap does. Work that
 * needs the module asks Root() first and is skipped when that gives null. Show must set
 * `_monthDate` before it checks the banner's state, because the pack is looked up by that month.
 * The shared session remembers the last report, so several cards do not repeat it.
 */
#include "daily_challenge/ui/banner/DailyChallengeBannerController.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/api/IVaneAppController.h"
#include "daily_challenge/api/ITallyrunDailyChallengeAppStateSender.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/ThemeSettingsDaily.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// Progress is a float fraction, so it is compared with 1 within a tolerance; an exact test could
// miss a finished day through rounding.
bool IsCompleted(float progress) {
    return std::abs(1.0 - progress) < IDailyChallengeAppStateSender::Epsilon;
}

// Reduces a day to its month's key for the pack lookup: 17 March becomes 1 March.
Core::DateTime FirstOfMonth(const Core::DateTime& day) {
    return Core::DateTime(day.Year(), day.Month(), 1);
}

} // namespace

void DailyChallengeBannerController::DescribeCopy(
    Engine::CopyDescription<DailyChallengeBannerController>& d) {
    using C = DailyChallengeBannerController;
    // Template parts are described as references and plain sizes as fields. The session pointer,
    // the subscriptions and the other private state are not described here.
    d.Base<Engine::Behaviour>()
        .Reference(&C::_contentParent)
        .Reference(&C::_button)
        .Reference(&C::_dateText)
        .Reference(&C::_buttonText)
        .Reference(&C::_buttonImage)
        .Reference(&C::_completedDayBackground)
        .Reference(&C::_imageStar)
        .Reference(&C::_progressImageRoot)
        .Reference(&C::_progressImage)
        .Reference(&C::_progressCircleDynamic)
        .Reference(&C::_progressBarGraphics)
        .Field(&C::_contentWidth)
        .Field(&C::_minimalButtonSize)
        .Field(&C::_buttonTextHeight)
        .Field(&C::_buttonTextAndContentOffset)
        .Field(&C::PlayButtonFontStyle);
}

// A destroyed root and one not yet initialised both come back as null. The returned shared pointer
// keeps the root alive while the caller works with it.
std::shared_ptr<DailyChallengeController> DailyChallengeBannerController::Root() const {
    auto root = _controller.lock();
    return root && root->IsInitialized() ? root : nullptr;
}

// The root is looked up until it is found: a menu shown before the module
// finished starting finds it at a later show.
void DailyChallengeBannerController::OnInitialize() {
    if (_isInitialized) {
        return;
    }
    const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    if (!root) {
        return;
    }
    _controller = root;
    _isInitialized = true;
    using K = DailyThemeColorKey;
    // The theme is read only on the call that finds the root. A key without a colour keeps the
    // member's default, black or white.
    _buttonTextDefault =
        Localization::ThemeManager::GetColorStatic(K::text_banner_default).value_or(_buttonTextDefault);
    _buttonTextCompleted = Localization::ThemeManager::GetColorStatic(K::dc_banner_button_text_completed)
                               .value_or(_buttonTextCompleted);
}

void DailyChallengeBannerController::Subscribe() {
    const auto root = Root();
    if (!root) {
        return;
    }
    if (const auto& app = root->InitializationData().VaneAppController) {
        // The handlers capture `this`, so these subscriptions must not outlive the card.
        _sessionChanged = app->SessionStateChanged().Subscribe(
            [this](Platform::VaneSessionState state) { HandleSessionChanged(state); });
    }
    _dateChanged = root->OnDateChanged().Subscribe([this] { OnDateChanged(); });
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { BannerClick(); });
    }
}

void DailyChallengeBannerController::Unsubscribe() {
    if (!Root()) {
        return;
    }
    _sessionChanged.Reset();
    _dateChanged.Reset();
    _click.Reset();
}

void DailyChallengeBannerController::Show() {
    if (Engine::RectTransform* content = _contentParent.Get()) {
        content->gameObject()->SetActive(true);
    }
    // Set before the root is looked up, so Showed() is true even when the content is hidden again
    // for want of a root.
    _showed = true;
    OnInitialize();
    const auto root = Root();
    if (!root) {
        SetHidden();
        return;
    }
    _monthDate = FirstOfMonth(DailyChallengeTimeManager::Today());
    CheckBannerState();
    UpdateView();
    const auto& localization = root->InitializationData().LocalizationController;
    // The flag keeps a second Show without a Hide between them from subscribing again; Hide clears
    // it.
    if (localization && !_subscribeOnLanguageChange) {
        _languageChanged = localization->OnLanguageChange().Subscribe([this] { UpdateView(); });
        _subscribeOnLanguageChange = true;
    }
}

void DailyChallengeBannerController::Hide() {
    _showed = false;
    _subscribeOnLanguageChange = false;
    if (Root()) {
        _languageChanged.Reset();
    }
    if (Engine::RectTransform* content = _contentParent.Get()) {
        content->gameObject()->SetActive(false);
    }
}

// Resets every subscription without asking for the root, unlike Unsubscribe and Hide, since no
// handler may run on a destroyed card.
void DailyChallengeBannerController::OnDestroy() {
    _subscribeOnLanguageChange = false;
    _languageChanged.Reset();
    _dateChanged.Reset();
    _sessionChanged.Reset();
    _click.Reset();
}

void DailyChallengeBannerController::SetHidden() {
    if (Engine::RectTransform* content = _contentParent.Get()) {
        content->gameObject()->SetActive(false);
    }
}

bool DailyChallengeBannerController::IsPackPresent(const DailyChallengeController& root) const {
    // A month without a file entry counts as not present, and the cache is then not asked.
    const auto file = root.DataController()->GetFileByDateWithRepeatableReplacement(_monthDate);
    return file && root.CacheManager()->IsFileAndDataExists(&*file);
}

void DailyChallengeBannerController::CheckBannerState() {
    const auto root = Root();
    if (!root || !_session) {
        return;
    }
    const bool present = IsPackPresent(*root);
    const auto& sender = root->InitializationData().AppStateSender;
    const int session = sender ? sender->SessionNumber() : 0;
    // Reports once per session and pack state. In session 3 with the pack missing, `loading` is
    // sent and further shows stay silent; once the pack arrives, `present` turns true and `ready`
    // is sent in the same session.
    if (session == _session->CheckedBannerSessionId && present == _session->IsPackageExistOnShow) {
        return;
    }
    // A custom CVR takes precedence: `local` is reported whether or not the pack is present.
    const bool local = root->InitializationData().Settings.UseCustomCvr;
    DailyChallengeAnalytics::Banner(local     ? LoadingState::local
                                    : present ? LoadingState::ready
                                              : LoadingState::loading);
    _session->IsPackageExistOnShow = present;
    _session->CheckedBannerSessionId = session;
}

void DailyChallengeBannerController::OnDateChanged() {
    // A new day may start a new month: going from 31 March to 1 April moves the pack lookup to
    // April.
    _monthDate = FirstOfMonth(DailyChallengeTimeManager::Today());
    UpdateView();
}

void DailyChallengeBannerController::HandleSessionChanged(Platform::VaneSessionState state) {
    if (state != Platform::VaneSessionState::started || !Root() || !_session) {
        return;
    }
    // Forgetting the checked session lets the next check report again. A hidden card leaves that
    // to its next Show.
    _session->CheckedBannerSessionId = -1;
    if (_showed) {
        CheckBannerState();
    }
}

void DailyChallengeBannerController::BannerClick() {
    const auto root = Root();
    if (!root) {
        return;
    }
    const float progress = root->GetProgressForDay(DailyChallengeTimeManager::Today());
    const bool present = IsPackPresent(*root);
    // Order matters: a completed day opens the calendar even when its pack is present. In each
    // branch the tap event is raised before the calendar or the level is asked for.
    if (IsCompleted(progress)) {
        _onBannerClick(true);
        if (root->SoundController())
            root->SoundController()->PlayClick();
        OpenCalendar(false);
        return;
    }
    if (root->InitializationData().Settings.UseCustomCvr || present) {
        _onBannerClick(false);
        if (root->SoundController())
            root->SoundController()->PlayClick();
        RequestLevelStart();
        return;
    }
    // The calendar fetches the pack and plays, or says why it cannot.
    _onBannerClick(true);
    const auto& hasInternet = root->InitializationData().HasInternet;
    // An unset HasInternet counts as being online. The calendar opens either way; only the report
    // depends on this.
    if (hasInternet && !hasInternet()) {
        DailyChallengeAnalytics::NoContent(PopupReason::no_internet);
    }
    OpenCalendar(true);
}

void DailyChallengeBannerController::OpenCalendar(bool autoClickPlay) {
    if (_session && _session->OpenCalendar) {
        _session->OpenCalendar({.ResetSelectedMonth = true,
                                .Placement = ShowCalendarPlacement::banner,
                                .AutoClickPlay = autoClickPlay});
    }
}

void DailyChallengeBannerController::RequestLevelStart() {
    const auto root = Root();
    if (!root) {
        return;
    }
    // Read once, so the remembered date, the requested date and its progress belong to the same
    // day even if midnight passes meanwhile.
    const Core::DateTime today = DailyChallengeTimeManager::Today();
    // Stored before the request is sent, so code that runs during the request already finds it.
    root->LastRequestedLevelDate = today;
    if (const auto& sender = root->InitializationData().AppStateSender) {
        sender->RequestLevelStart(today, root->GetProgressForDay(today), PlayClickSource::banner,
                                  root->InitializationData().Settings.UseCustomCvr);
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
