/*
 * Runs the screen shown after a daily challenge game, won or lost, from its entrance to the way
 * out to a retry or the calendar. Open resets the state of the last opening and fills in texts and
 * preview, PlayShow then plays the entrance, and Update does the work that has to wait for layout
 * or popups. The buttons go through Leave, which lets one action through per opening. For the
 * calendar that action closes the window first, and OnHidden opens the calendar afterwards. Widget
 * subscriptions are held back while the entrance runs, so PlayShow and OnSubscribe share the flag
 * that marks it.
 */
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "daily_challenge/api/ITallyrunDailyChallengeAppStateSender.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreenMath.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/elements/ToastContent.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/helpers/TextureHelper.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// Looked up anew on each call and possibly null, so callers test it before use.
std::shared_ptr<Localization::ILocalizationController> Texts() {
    return DailyChallengeContext::GetInstance<Localization::ILocalizationController>();
}

// Without a localization controller the key itself is shown instead of a text.
std::string Text(const std::string& key) {
    const auto texts = Texts();
    return texts ? texts->GetValueByKey(key) : key;
}

// The game's camera shows ten world units from the screen's bottom to its
// top; the rays' fade and the preview's shrink are measured in them.
float WorldUnit() {
    // A screen 1920 high gives 192 per unit. The lower bound of 1 keeps the result above zero,
    // since positions are divided by it.
    return static_cast<float>(std::max(1, Engine::Screen::height())) / 10;
}

void SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

// The slash goes in only once something has been joined: "A" and "B" give "A/B", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : "/") + name;
    return joined;
}

} // namespace

// Names the members that the description of a copy covers: handles to parts of the screen through
// Reference, the flares scale and the particle templates through Field. State of a single opening,
// such as _settings or _left, is not listed, because Open sets it. A new handle to a part of the
// screen belongs in this list too.
void DailyChallengeResultScreen::DescribeCopy(Engine::CopyDescription<DailyChallengeResultScreen>& d) {
    using S = DailyChallengeResultScreen;
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&S::_title)
        .Reference(&S::_description)
        .Reference(&S::_continueButton)
        .Reference(&S::_retryButton)
        .Reference(&S::_backButton)
        .Reference(&S::_progressBar)
        .Reference(&S::_progressBarRect)
        .Reference(&S::_scrollRect)
        .Reference(&S::_topGradientCanvasGroup)
        .Reference(&S::_bottomGradientCanvasGroup)
        .Reference(&S::_windowParentRectTransform)
        .Reference(&S::_levelPreviewFrame)
        .Reference(&S::_levelPreviewTransform)
        .Reference(&S::_levelPreviewImage)
        .Reference(&S::_raysParentTransform)
        .Reference(&S::_raysCanvasGroup)
        .Reference(&S::_rays)
        .Reference(&S::_foregroundFadeImage)
        .Reference(&S::_hiddenElements)
        .Reference(&S::_dynamicEmptySpaces)
        .Reference(&S::_widgetsDependentLayoutElements)
        .Reference(&S::_flaresTransform)
        .Reference(&S::_toastContent)
        .Field(&S::_flaresScale)
        .Field(&S::_particleSystemPortraitTemplate)
        .Field(&S::_particleSystemLandscapeTemplate);
}

void DailyChallengeResultScreen::Open(const DailyChallengeResultScreenSettings& value) {
    // The manager may hand a closed screen's object a new opening: it
    // starts over, cards and all.
    KillAllSequences();
    ClearWidgets();
    // The settings must be stored before the calls below, since the extension, the texts, the
    // preview and the report all read them.
    _settings = value;
    _left = false;
    _isOkButtonClicked = false;
    _calendarOpened = false;
    DailyChallengeUtils::SafeKill(_hideSequence, false);
    _hideSequence.reset();
    // Clearing this makes the next PlayShow run the full entrance instead of its short path.
    _isWidgetAnimationStarted = false;
    _isWidgetAnimationInProgress = false;
    _isolatedAfterPopups.reset();
    // A value of -1 stops Update from counting layout frames until PlayShow sets it to 0.
    _framesSinceShow = -1;
    _extension = std::make_unique<DailyChallengeResultScreenExtension>(_settings.Game);
    // The extension switches the buttons through this callback; they start disabled on the next
    // line, so a press cannot act before the extension allows it.
    _extension->OnButtonsInteractable = [this](bool interactable) { SetButtonsInteractable(interactable); };
    SetButtonsInteractable(false);
    ShowTexts();
    ShowBoardPreview();
    // A reopened screen may be on another device's orientation than at its
    // initialisation.
    UpdateFlaresScale();
    SendOpeningReport();
}

// Fits the board picture to the image's own rectangle and canvas. When the settings carry no
// picture, the whole preview object is switched off rather than left as an empty frame.
void DailyChallengeResultScreen::ShowBoardPreview() {
    Engine::Image* board = _levelPreviewImage.Get();
    if (!board)
        return;
    board->SetSprite(UI::TextureHelper::FittedTo(_settings.BoardPreview, board->rectTransform(),
                                                 board->canvas(), _settings.BoardPreviewGrid));
    if (Engine::RectTransform* preview = _levelPreviewTransform.Get())
        preview->gameObject()->SetActive(_settings.BoardPreview != nullptr);
}

// Sends one win or lose report per call of Open. Without a root controller the report still goes
// out, with day, selection and level id left at their defaults.
void DailyChallengeResultScreen::SendOpeningReport() const {
    const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    DailyChallengeAnalytics::ResultScreenReport report;
    report.WithWidgets = !_settings.Widgets.empty() || !_settings.WidgetsLegacy.empty();
    report.Progress = _settings.Progress;
    if (root) {
        report.Day = root->LastRequestedLevelDate.Date();
        // Compares the day stored just above, so the two assignments must keep their order.
        report.Selected =
            report.Day == DailyChallengeTimeManager::Today() ? SelectedDay::current : SelectedDay::past;
        if (const auto& sender = root->InitializationData().AppStateSender)
            report.LevelId = sender->LevelId();
    }
    // The cards exist only from the first show; their names are the
    // templates' own, which their copies keep.
    std::vector<std::string> names;
    for (const auto& pair : _settings.Widgets) {
        if (const auto* card = pair.WidgetTemplate.Get())
            names.push_back(card->gameObject()->name());
    }
    for (const auto& pair : _settings.WidgetsLegacy) {
        if (const auto* card = pair.WidgetTemplate.Get())
            names.push_back(card->gameObject()->name());
    }
    report.Widgets = Joined(names);
    if (IsWin()) {
        DailyChallengeAnalytics::WinScreen(report);
    } else {
        DailyChallengeAnalytics::LoseScreen(report);
    }
}

// A win has a fixed title. A loss takes the override key if there is one, and otherwise a text
// with the percentage that LosePercent works out from the progress.
std::string DailyChallengeResultScreen::TitleText() const {
    std::string title;
    if (IsWin()) {
        title = Text("dc_win_screen_title");
    } else if (!_settings.TitleOverrideKey.empty()) {
        title = Text(_settings.TitleOverrideKey);
    } else {
        title = Base::Format(Text("dc_lose_screen_title"),
                             DailyChallengeResultScreenMath::LosePercent(_settings.Progress));
    }
    // A text made here, not through a keyed label, is shaped for Arabic here.
    const auto texts = Texts();
    return texts ? UI::StringExtensions::FixArabic(*texts, title, false) : title;
}

// Empty after a loss, and also when no date can be found. MinValue stands for no date: the month
// from the settings comes first, then the date of the last requested level.
std::string DailyChallengeResultScreen::DescriptionText() const {
    if (!IsWin())
        return {};
    Core::DateTime day = _settings.Month;
    if (day == Core::DateTime::MinValue()) {
        const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
        day = root ? root->LastRequestedLevelDate : day;
    }
    if (day == Core::DateTime::MinValue())
        return {};
    // The month is padded to two digits, so a day in March looks up "month_03_day" and one in
    // November "month_11_day".
    const std::string dayKey =
        "month_" + std::string(day.Month() < 10 ? "0" : "") + std::to_string(day.Month()) + "_day";
    std::string line;
    try {
        // Formats twice: the day number goes into the month's text, and that result goes into the
        // sentence. A bad placeholder in either of them ends up in the catch below.
        line = Base::Format(Text("dc_complete_no_reward"), Base::Format(Text(dayKey), day.Day()));
    } catch (const Base::FormatException&) {
        // A broken translation shows as it is.
        line = Text("dc_complete_no_reward");
    }
    const auto texts = Texts();
    return texts ? UI::StringExtensions::FixArabic(*texts, line, false) : line;
}

void DailyChallengeResultScreen::ShowTexts() {
    if (Engine::TextComponent* title = _title.Get())
        title->SetText(TitleText());
    if (Engine::TextComponent* description = _description.Get())
        description->SetText(DescriptionText());
}

// Gives zero corners when the star is missing, so the calendar's opener still receives a value.
std::array<Engine::Vector2, 2> DailyChallengeResultScreen::GetStarRectTransformCorners() const {
    const Engine::RectTransform* star = _progressBarRect.Get();
    return star ? DailyChallengeUiUtils::ViewportCorners(*star) : std::array<Engine::Vector2, 2>{};
}

// Title and description are put together in code, so they have to be built again whenever the
// language changes.
void DailyChallengeResultScreen::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    ShowTexts();
}

void DailyChallengeResultScreen::OnInit() {
    ColourRays();
    UpdateFlaresScale();
}

void DailyChallengeResultScreen::UpdateFlaresScale() {
    if (Engine::RectTransform* flares = _flaresTransform.Get()) {
        const float scale = _flaresScale.Value();
        flares->SetLocalScale({scale, scale, 1});
    }
}

// Starts a countdown that Update steps down: it goes 2, 1, 0, and the heights are renewed on the
// third Update, when it drops below zero. Another call before that starts the count again.
void DailyChallengeResultScreen::UpdateDynamicEmptySpace() {
    _dynamicSpaceFrames = 2;
}

// Runs at initialisation and again in PlayShow, so that the rays' visibility follows the settings
// of the current opening.
void DailyChallengeResultScreen::ColourRays() {
    // A theme without the key leaves the rays gold. Each ray is a faint
    // stroke of the colour: together they read as light, not as spokes.
    Engine::Color color =
        DailyChallengeShapes::Themed("win_screen_rays_color", Engine::Color(1, 0.85f, 0.4f, 1));
    // Multiplies rather than replaces, so a theme colour that is already translucent gets fainter
    // still.
    color.a *= RayOpacity;
    for (const auto& ray : _rays) {
        if (Engine::Image* image = ray.Get())
            image->SetColor(color);
    }
    if (Engine::RectTransform* rays = _raysParentTransform.Get())
        rays->gameObject()->SetActive(_settings.NeedShowRays);
}

// The first call after Open plays the full entrance. Any later one, for a screen that was hidden
// and comes back, shows the existing cards at once, undoing the Hide and OnScreenHide calls of
// HideLogic, and completes without animation.
void DailyChallengeResultScreen::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    if (_extension)
        _extension->OnShow();
    if (_isWidgetAnimationStarted) {
        if (showLogic)
            showLogic();
        for (const auto& widget : _widgets) {
            widget->Show();
            widget->OnScreenShow();
        }
        if (onComplete)
            onComplete();
        return;
    }
    _isWidgetAnimationStarted = true;
    if (showLogic)
        showLogic();
    if (!IsWin() && _extension)
        _extension->PlayLoseSound();
    // While this is set, Leave refuses every action and OnSubscribe leaves the cards alone. The
    // second callback below clears it, so that callback has to run for the screen to become
    // usable.
    _isWidgetAnimationInProgress = true;
    ShowForeground();
    ShowParticles();
    ColourRays();
    if (Engine::RectTransform* bar = _progressBar.Get()) {
        // The fill spans its track as far as the day went.
        const float progress =
            std::isnan(_settings.Progress) ? 0 : std::clamp(_settings.Progress, 0.0f, 1.0f);
        // The right anchor sits at the progress and both offsets are zero, so the bar's width
        // comes from its track: progress 0.4 ends the fill at 40 percent of it.
        bar->SetAnchorMax({progress, 1});
        bar->SetOffsetMin({0, 0});
        bar->SetOffsetMax({0, 0});
    }
    UpdateDynamicEmptySpace();
    UpdateWidgets();
    // A first measurement, taken before the layout has settled; setting the frame count to 0 on
    // the next line makes Update repeat it.
    TakeStartPlaces();
    _framesSinceShow = 0;
    ShowWidgetsAnimation(std::move(onComplete), [this] {
        SubscribeWidgets();
        _isWidgetAnimationInProgress = false;
    });
}

void DailyChallengeResultScreen::ShowForeground() {
    for (const auto& element : _hiddenElements) {
        if (Engine::Graphic* graphic = element.Get())
            SetAlpha(*graphic, 1);
    }
    // A fade still running from an earlier show would go on changing the alpha set below, so it is
    // stopped first.
    DailyChallengeUtils::SafeKill(_foregroundFade, false);
    _foregroundFade.reset();
    Engine::Image* cover = _foregroundFadeImage.Get();
    if (!cover)
        return;
    // The cover lies over the screen and must not catch presses, even when it is fully
    // transparent.
    cover->SetRaycastTarget(false);
    // The cover's own colour is remembered once, before the line below overwrites it. A later
    // opening without a fade colour then gets this one and not the colour of the opening before.
    if (!_coverColour)
        _coverColour = cover->color();
    cover->SetColor(_settings.ForegroundFadeColor.value_or(*_coverColour));
    // Replaces whatever alpha the chosen colour had: opaque when a fade is to follow, otherwise
    // invisible.
    SetAlpha(*cover, _settings.NeedFadeOnStart ? 1 : 0);
    if (_settings.NeedFadeOnStart) {
        _foregroundFade = Engine::Tweens::Alpha(cover, 0, ForegroundFadeSeconds);
        _foregroundFade->SetLink(gameObject());
    }
}

// The sound plays on each call, but new particles are made only when no earlier ones are alive.
void DailyChallengeResultScreen::ShowParticles() {
    if (!_settings.NeedParticles)
        return;
    if (const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
        root && root->SoundController())
        root->SoundController()->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
    if (!_particles.Get())
        _particles = DailyChallengeParticles::Play(_particleSystemPortraitTemplate,
                                                   _particleSystemLandscapeTemplate, rectTransform());
}

// Animations stop before the cards are hidden, so none of them keeps moving a hidden card. The
// completion callback is handed to the base class, which decides when the hide is done.
void DailyChallengeResultScreen::HideLogic(std::function<void()> onComplete) {
    KillAllSequences();
    DailyChallengeParticles::Destroy(_particles);
    for (const auto& widget : _widgets) {
        widget->Hide();
        widget->OnScreenHide();
    }
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->HideLogic();
}

void DailyChallengeResultScreen::OnUnload() {
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnUnload();
}

// Tweens and subscriptions are ended before the base class tears down, because their callbacks
// point back to this screen.
void DailyChallengeResultScreen::OnDestroy() {
    KillAllSequences();
    DailyChallengeUtils::SafeKill(_foregroundFade, false);
    DailyChallengeUtils::SafeKill(_hideSequence, false);
    UnsubscribeWidgets();
    _widgetEvents.clear();
    AbstractWindowViewController::OnDestroy();
}

// Stores the positions that UpdateScrollEffects measures against: the top edge of the window's
// parent (corner 1 is the top left) and the star's height. The rays are also moved onto the star
// here, in x as well as y; later frames change only their y. Without a star the old start height
// stays.
void DailyChallengeResultScreen::TakeStartPlaces() {
    if (Engine::RectTransform* top = _windowParentRectTransform.Get())
        _topScrollPosition = top->GetWorldCorners()[1].y;
    Engine::RectTransform* star = _progressBarRect.Get();
    if (!star)
        return;
    if (Engine::RectTransform* rays = _raysParentTransform.Get())
        rays->SetPosition(star->position());
    _raysParentStartPositionY = star->position().y;
}

void DailyChallengeResultScreen::Update() {
    // The canvas lays the screen out over its first frames: the places the
    // rays and the preview are measured from are taken again then.
    if (_framesSinceShow >= 0 && ++_framesSinceShow <= 3) {
        if (_framesSinceShow >= 2)
            TakeStartPlaces();
    }
    if (_dynamicSpaceFrames >= 0 && --_dynamicSpaceFrames < 0) {
        for (const auto& space : _dynamicEmptySpaces) {
            if (DailyChallengeWinScreenDynamicEmptySpace* s = space.Get())
                s->UpdateHeight();
        }
        // The spaces have just changed height, so the content is laid out again at once and the
        // scroll effects further down read the new size.
        if (Engine::ScrollRect* scroll = _scrollRect.Get(); scroll && scroll->content())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content());
    }
    if (_scrollToTopNextFrame) {
        _scrollToTopNextFrame = false;
        // A vertical position of 1 is the top of the content; the horizontal position is kept.
        if (Engine::ScrollRect* scroll = _scrollRect.Get())
            scroll->SetNormalizedPosition({scroll->horizontalNormalizedPosition(), 1});
    }
    UpdateScrollEffects();
    if (!_extension)
        return;
    _extension->Tick();
    // The cards' isolated animations wait here until the extension reports that its popups are
    // finished.
    if (_isolatedAfterPopups && _extension->PopupsFinished()) {
        auto onFinallyDone = std::move(*_isolatedAfterPopups);
        // A moved-from optional still counts as set, so without the reset the next frame would
        // start the animations again with an empty callback. Resetting before the call also lets
        // the call store a new one.
        _isolatedAfterPopups.reset();
        PlayWidgetsIsolatedAnimations(std::move(onFinallyDone));
    }
}

// The scroll position and the empty spaces depend on the screen's shape, so both are renewed in
// later Updates, once the new layout is in place. Particles already playing are only switched off
// here; HideLogic destroys them.
void DailyChallengeResultScreen::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    _scrollToTopNextFrame = true;
    UpdateDynamicEmptySpace();
    if (UiElements::ParticleSystemScaleSetter* particles = _particles.Get())
        particles->gameObject()->SetActive(false);
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnOrientationChanged();
    UpdateFlaresScale();
}

void DailyChallengeResultScreen::SetButtonsInteractable(bool interactable) {
    for (const auto& button : {_continueButton, _retryButton, _backButton}) {
        if (Engine::Button* b = button.Get())
            b->SetInteractable(interactable);
    }
}

// The single gate for leaving. A refused call changes nothing and leaves _left false, so the
// player can press again later; PressContinue and PressRetry rely on that to tell whether their
// press counted.
void DailyChallengeResultScreen::Leave(const std::function<void()>& action,
                                       std::optional<LoseScreenAction> report) {
    // Nothing leaves while the cards come in or the game's popups show.
    if (_left || !action || _isWidgetAnimationInProgress ||
        (_extension && !_extension->ButtonsInteractable()))
        return;
    // Set before the action runs, so a second press or an escape arriving during it is refused.
    _left = true;
    // Sent before the action, which may take the screen down. After a win the report is dropped,
    // even if the caller passed one.
    if (report && !IsWin())
        DailyChallengeAnalytics::LoseScreenClose(!_widgets.empty(), *report);
    action();
}

void DailyChallengeResultScreen::LeaveToCalendar(std::optional<LoseScreenAction> report) {
    // With no calendar to open there is nowhere to go, so the press is ignored and the screen
    // stays usable.
    if (!_settings.OpenDailyChallengeCalendar)
        return;
    Leave(
        [this] {
            // The calendar opens once the screen has hidden (OnHidden): the
            // game leaves the scene there, which would cut the hide short.
            // The screen keeps its orientation until the calendar has arrived.
            PinOrientation(true);
            // Tells OnHidden that this hide leads to the calendar; after a hide for another reason
            // it opens nothing.
            _isOkButtonClicked = true;
            // Measured now, while the star is still in place, because OnHidden hands the corners
            // over after the screen has hidden.
            _starCorners = GetStarRectTransformCorners();
            // Without a manager, or when it does not accept the close, OnHidden is called directly
            // so that the calendar still opens.
            if (!Manager() || !Manager()->Close(ViewType(), false))
                OnHidden();
        },
        report);
}

// Can be reached both from the window's hide and from the direct call in LeaveToCalendar. The
// _calendarOpened flag is set before the opener runs, so the calendar opens once per opening of
// this screen.
void DailyChallengeResultScreen::OnHidden() {
    KillAllSequences();
    if (!_isOkButtonClicked || _calendarOpened)
        return;
    _calendarOpened = true;
    // A copy: the game leaves the scene from inside, destroying this screen.
    const auto open = _settings.OpenDailyChallengeCalendar;
    if (open)
        open(_starCorners);
}

// Comparing _left before and after shows whether this press was the one that left. A press that
// was refused, or that came after another exit, sends no screen action.
void DailyChallengeResultScreen::PressContinue() {
    const bool left = _left;
    LeaveToCalendar(std::nullopt);
    if (!left && _left && _extension)
        _extension->SendScreenAction("mainscreen");
}
void DailyChallengeResultScreen::PressRetry() {
    const bool left = _left;
    // The restart reason reaches the analytics only after a loss, but the "restart" screen action
    // below is sent after a win as well.
    Leave(_settings.OnRetry, LoseScreenAction::restart);
    if (!left && _left && _extension)
        _extension->SendScreenAction("restart");
}
void DailyChallengeResultScreen::PressBack() {
    LeaveToCalendar(LoseScreenAction::calendar);
}

// Escape takes the same way out as the back button, but a loss is reported as "back" instead of
// "calendar".
void DailyChallengeResultScreen::OnBack() {
    LeaveToCalendar(IsWin() ? std::nullopt : std::optional(LoseScreenAction::back));
}

// Connects the buttons, the escape key, the cards, scrolling and toasts; OnUnsubscribe undoes
// these, so a new connection made here needs its counterpart there.
void DailyChallengeResultScreen::OnSubscribe() {
    const auto bind = [this](const Engine::Handle<Engine::Button>& button,
                             void (DailyChallengeResultScreen::*press)()) {
        Engine::Button* b = button.Get();
        // A layout without this button yields an empty subscription, so a missing button needs no
        // special case.
        return b ? b->onClick().Subscribe([this, press] { (this->*press)(); }) : Base::Subscription{};
    };
    _continueClick = bind(_continueButton, &DailyChallengeResultScreen::PressContinue);
    _retryClick = bind(_retryButton, &DailyChallengeResultScreen::PressRetry);
    _backClick = bind(_backButton, &DailyChallengeResultScreen::PressBack);
    if (Manager())
        Manager()->SetOnEscape([this] { OnBack(); });
    // During the entrance the cards are skipped here, and PlayShow subscribes them when it ends.
    if (!_isWidgetAnimationInProgress)
        SubscribeWidgets();
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        _scrollChanged = scroll->onValueChanged().Subscribe([this](Engine::Vector2) {
            if (_extension)
                _extension->UpdateSeen(WidgetsInSight());
        });
    }
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnSubscribe();
    if (_extension) {
        // Cards visible without scrolling would raise no scroll event, so they are counted as seen
        // once right away.
        _extension->UpdateSeen(WidgetsInSight());
        _extension->OnSubscribed();
    }
}

// Assigning an empty subscription drops the one held before. The escape handler is cleared as
// well, because it captures this screen.
void DailyChallengeResultScreen::OnUnsubscribe() {
    _continueClick = {};
    _retryClick = {};
    _backClick = {};
    _scrollChanged = {};
    if (Manager())
        Manager()->SetOnEscape({});
    UnsubscribeWidgets();
    if (UiElements::ToastContent* toasts = _toastContent.Get())
        toasts->OnUnsubscribe();
}

// Runs on every Update, so the effects follow the scroll position without a scroll event.
// Positions are turned into world units first: on a screen 1920 high, a star at 960 counts as 5.
void DailyChallengeResultScreen::UpdateScrollEffects() {
    namespace M = DailyChallengeResultScreenMath;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* star = _progressBarRect.Get();
    if (Engine::RectTransform* rays = _raysParentTransform.Get(); rays && star) {
        // The rays follow the star and fade as it leaves where it started.
        const Engine::Vector3 at = star->position();
        rays->SetPosition({rays->position().x, at.y, rays->position().z});
        const float alpha = M::RaysAlpha(_raysParentStartPositionY / WorldUnit(), at.y / WorldUnit());
        // Skips changes too small to see. The cached value is the last one applied, so slow fades
        // still add up: from 1.0, 0.995 is skipped but 0.985 is set.
        if (std::fabs(alpha - _cachedRaysAlpha) > 0.01f) {
            _cachedRaysAlpha = alpha;
            if (Engine::CanvasGroup* group = _raysCanvasGroup.Get())
                group->SetAlpha(alpha);
        }
    }
    if (Engine::RectTransform* frame = _levelPreviewFrame.Get()) {
        // Corner 0 is the bottom left and corner 1 the top left, so their difference in y is the
        // frame's height.
        const auto corners = frame->GetWorldCorners();
        const float scale = M::LevelPreviewScale(_topScrollPosition / WorldUnit(), corners[0].y / WorldUnit(),
                                                 (corners[1].y - corners[0].y) / WorldUnit());
        if (Engine::RectTransform* preview = _levelPreviewTransform.Get())
            preview->SetLocalScale({scale, scale, 1});
    }
    // The rays and the preview above work without a scroll area; only the part below needs its
    // content and viewport.
    if (!scroll || !scroll->content() || !scroll->viewport())
        return;
    const float content = scroll->content()->rect().height;
    const float viewport = scroll->viewport()->rect().height;
    // Content shorter than the viewport cannot be dragged; at equal height scrolling stays on.
    scroll->SetVertical(content >= viewport);
    // The two gradients are worked out together from the scroll position and both heights, one for
    // the top edge and one for the bottom.
    const auto [top, bottom] = M::EdgeGradientAlphas(scroll->verticalNormalizedPosition(), content, viewport);
    if (Engine::CanvasGroup* group = _topGradientCanvasGroup.Get())
        group->SetAlpha(top);
    if (Engine::CanvasGroup* group = _bottomGradientCanvasGroup.Get())
        group->SetAlpha(bottom);
}

} // namespace Corvane::Tallyrun::DailyChallenge
