/*
 * Runs the book window from opening to unloading. Open turns the event's balance and progress into
 * _pagesData, which the page contents, the main button, the page buttons and the swipes then read.
 * ShowLogic adds the title, timer and avatar badge, and OnSubscribe schedules a step that either
 * opens a due popup or binds the buttons and replays newly won levels. OnUnsubscribe and HideLogic
 * take the bindings, the state subscription and the timer down again. The event is looked up by
 * its id whenever it is needed, so a vanished event shows up as null instead of a stale pointer.
 */
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/book_story/ui/screen/EventsBookStoryBookAnimation.h"
#include "events/book_story/ui/screen/EventsBookStoryBookContentConfigurator.h"
#include "events/book_story/ui/screen/EventsBookStoryPageContent.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenDragListener.h"
#include "events/book_story/ui/screen/EventsBookStoryTutorialHand.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/framework/ui/widgets/CommonEventsThemedStatesButton.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using State = EventsBookStoryPageState;
using Button = BookScreenModel::MainButtonState;
constexpr const char* ScreenType = "ge_screen";

void Activate(const Engine::Handle<Engine::Button>& button, bool active) {
    if (Engine::Button* found = button.Get()) {
        found->gameObject()->SetActive(active);
    }
}

} // namespace

// Holds the parts wired up in the template. The badge position is a plain value and so goes in as
// a field; state built at run time, such as _pagesData or the subscriptions, is not listed.
void EventsBookStoryScreenController::DescribeCopy(
    Engine::CopyDescription<EventsBookStoryScreenController>& d) {
    using C = EventsBookStoryScreenController;
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&C::_title)
        .Reference(&C::_timer)
        .Reference(&C::_doneText)
        .Reference(&C::_backButton)
        .Reference(&C::_infoButton)
        .Reference(&C::_mainButton)
        .Reference(&C::_mainButtonText)
        .Reference(&C::_prevPageButton)
        .Reference(&C::_nextPageButton)
        .Reference(&C::_staticPageContent)
        .Reference(&C::_animatedPageContent)
        .Reference(&C::_bookPanel)
        .Reference(&C::_bookAnimation)
        .Reference(&C::_configurator)
        .Reference(&C::_safeArea)
        .Field(&C::_avatarBadgePosition)
        .Reference(&C::_tutorialHand)
        .Reference(&C::_pieceOpening)
        .Reference(&C::_pieceOpeningPicture)
        .Reference(&C::_swipeArea);
}

// An empty result means valid. A missing page content is reported alone, since nothing can be
// asked of it; otherwise the errors of both are joined. If the still page reports "a" and the
// turning one "b", the result is "static_page_content_a,animated_page_content_b".
std::optional<std::string> EventsBookStoryScreenController::IsDataValid() const {
    const EventsBookStoryPageContent* still = _staticPageContent.Get();
    const EventsBookStoryPageContent* turning = _animatedPageContent.Get();
    if (!still) {
        return "static_page_content_null";
    }
    if (!turning) {
        return "animated_page_content_null";
    }
    std::string error;
    for (const auto& [name, content] :
         {std::pair{"static_page_content_", still}, std::pair{"animated_page_content_", turning}}) {
        if (const auto wrong = content->IsDataValid()) {
            error += (error.empty() ? "" : ",") + std::string(name) + *wrong;
        }
    }
    return error.empty() ? std::nullopt : std::optional(error);
}

// A non-null result also proves that _settings.Ui is set, and much of the code below relies on
// this: after checking the event it uses Ui without a check of its own.
BookStoryEvent* EventsBookStoryScreenController::Event() const {
    return _settings.Ui ? _settings.Ui->Event(_settings.EventId) : nullptr;
}

void EventsBookStoryScreenController::ScreenAction(std::string_view action) const {
    if (BookStoryEvent* event = Event()) {
        Core::Analytics::EventsCoreAnalytics::ScreenAction(event->AnalyticsMeta(), ScreenType, action,
                                                           event->Progress().ContentSegment());
    }
}

void EventsBookStoryScreenController::Open(const EventsBookStoryScreenUiSettings& settings) {
    // A window reopened for another book unloads nothing in between.
    if (_settings.OnUnload && _settings.EventId != settings.EventId) {
        // Must run before _settings is overwritten, or the old book's callback would be lost. The
        // exchange empties the member before the call, so the callback cannot run a second time
        // from OnUnload.
        std::exchange(_settings.OnUnload, {})();
    }
    Wire();
    // Animations of the previous book stop while _settings and _pagesData still describe that
    // book.
    StopAllAnimations();
    _settings = settings;
    // A main button of a plain type fails the cast and simply keeps its look.
    if (auto* themed = dynamic_cast<Core::CommonEventsThemedStatesButton*>(_mainButton.Get())) {
        themed->Initialize(_settings.Ui ? _settings.Ui->ThemesHandle()
                                        : std::weak_ptr<Core::SubControllerThemes>(),
                           Constants::EventTypeId, _settings.EventId);
    }
    BookStoryEvent* event = Event();
    const SegmentBalance* segment = event ? event->Balance().Segment() : nullptr;
    if (!segment) {
        return;
    }
    ProgressController& progress = event->Progress();
    progress.SetNeedWidgetBadge(false);
    ConfigureLayout();
    if (Engine::Canvas* canvas = GetComponent<Engine::Canvas>(); canvas && _settings.IsOverrideSortingOrder) {
        // A negative order switches the override off; zero or more switches it on and sets the
        // order. Without IsOverrideSortingOrder the canvas is left as it is.
        canvas->SetOverrideSorting(_settings.SortingOrder >= 0);
        if (_settings.SortingOrder >= 0) {
            canvas->SetSortingOrder(_settings.SortingOrder);
        }
    }

    EventsBookStoryPageContent::Texts texts;
    // Text keys count from 1 while the list counts from 0: three chapters read the keys ending in
    // 1, 2 and 3 into places 0, 1 and 2.
    for (std::size_t page = 1; page <= segment->LevelsByChapter.size(); ++page) {
        texts.Stories.push_back(
            _settings.Ui->Text(_settings.EventId, "um_book_story_text_" + std::to_string(page)));
    }
    texts.Pictures = _settings.StoryPictureSprites;
    const Core::SubControllerLocalization* localization = _settings.Ui->Texts();
    texts.RightToLeft = localization && localization->IsArabic();
    for (const auto& content : {_staticPageContent, _animatedPageContent}) {
        if (EventsBookStoryPageContent* found = content.Get()) {
            found->SetTexts(texts);
        }
    }

    const bool completed = progress.IsCompletedState();
    const std::int32_t current = progress.CurrentLevelIndex();
    _pagesData = BookScreenModel::GetPagesData(*segment, _settings.StoryPictures, current,
                                               progress.CurrentLevelProgress(), completed);
    // SetData below fetches its page with at(), which throws on an empty list.
    if (_pagesData.Pages.empty()) {
        return;
    }
    _hasProgressToShow =
        BookScreenModel::HasProgressToShow(current, static_cast<std::int32_t>(segment->Levels.size()),
                                           completed, progress.LastAwardedLevelIndex());
    _needFastAnimation = false;
    if (_hasProgressToShow) {
        // The replay starts at the first level won since the last one.
        const auto [page, level] = BookStoryBalance::GetLevelInChapterInfo(
            *segment, static_cast<std::uint32_t>(std::max(progress.LastAwardedLevelIndex() + 1, 0)));
        // The clamp comes before the cast to unsigned, where a negative index would turn into a
        // huge one: a last awarded index of -1 starts at level 0, and 4 starts at level 5. The
        // page buttons are kept hidden for the replay.
        SetData(State::InProgress, std::max(page, 0), std::max(level, 0), false);
        _needFastAnimation =
            BookScreenModel::NeedFastAnimation(_pagesData, std::max(page, 0), std::max(level, 0), completed);
    } else if (completed) {
        // With nothing left to replay, a completed book opens at its first page.
        _pagesData.OpenPageIndex = 0;
        SetData(State::Finished, 0, 0, true);
    } else {
        SetData(_pagesData.OpenPage().State, _pagesData.OpenPageIndex, _pagesData.CurrentLevelIndexOnPage,
                true);
    }
    // Reached only when there are pages to show, so the early returns above report no screen view.
    Core::Analytics::EventsCoreAnalytics::Screen(event->AnalyticsMeta(), ScreenType, _settings.Placement,
                                                 progress.ContentSegment());
}

// Lays out the still page and remembers the page and level it was given in the _prevCurrent
// fields. The page index must be valid, since at() throws otherwise; SetPage, in contrast, ignores
// a bad one.
void EventsBookStoryScreenController::SetData(State state, std::int32_t pageIndex, std::int32_t levelOnPage,
                                              bool flipButtons) {
    _prevCurrentPageIndex = pageIndex;
    _prevCurrentLevelIndexOnPage = levelOnPage;
    _pageJustFinished = false;
    const auto& page = _pagesData.Pages.at(static_cast<std::size_t>(pageIndex));
    const bool open = page.Index == _pagesData.OpenPageIndex;
    // Only the open page has a partly filled chain. Another page counts as full: with five levels
    // it gets chain level 5 and progress 1, whatever the current level is.
    const std::int32_t chainLevel =
        open ? _pagesData.CurrentLevelIndexOnPage : static_cast<std::int32_t>(page.Levels.size());
    const float chainProgress = open ? _pagesData.CurrentLevelProgress : 1.f;
    if (EventsBookStoryPageContent* content = _staticPageContent.Get()) {
        content->SetData(state, page, _pagesData.PagesCount(), levelOnPage, chainLevel, chainProgress);
    }
    if (flipButtons) {
        UpdatePageButtons(pageIndex);
    } else {
        Activate(_prevPageButton, false);
        Activate(_nextPageButton, false);
    }
    // Comes after _pageJustFinished is cleared, because the button's state is worked out from that
    // flag.
    UpdateMainButton();
}

void EventsBookStoryScreenController::SetPage(EventsBookStoryPageContent* content, std::int32_t pageIndex) {
    // This range check is what makes the unchecked index below valid.
    if (!content || pageIndex < 0 || pageIndex >= _pagesData.PagesCount()) {
        return;
    }
    content->SetData(_pagesData.Pages[static_cast<std::size_t>(pageIndex)], _pagesData.PagesCount(),
                     _pagesData.CurrentLevelIndexOnPage, _pagesData.CurrentLevelProgress);
}

void EventsBookStoryScreenController::UpdateMainButton() {
    const Button state = BookScreenModel::MainButtonStateFor(_pagesData, _pageJustFinished);
    // A finished book's button stays hidden for good.
    if (_mainState == Button::Finished) {
        return;
    }
    // Kept because OnMainButton acts on the stored state: a press then does what the caption says,
    // even if the pages' data has changed since.
    _mainState = state;
    if (state == Button::Finished) {
        Activate(_mainButton, false);
        return;
    }
    if (Engine::TextComponent* text = _mainButtonText.Get()) {
        text->SetText(_settings.Ui
                          ? _settings.Ui->Text(_settings.EventId, BookScreenModel::MainButtonCaption(state))
                          : std::string());
    }
}

// The instant counterpart of CreateUpdatePageButtons. It sets no position or alpha and relies on
// the hide animation having restored both.
void EventsBookStoryScreenController::UpdatePageButtons(std::int32_t pageIndex) {
    const auto shown = BookScreenModel::PageButtonsFor(_pagesData, pageIndex);
    Activate(_prevPageButton, shown.Previous);
    Activate(_nextPageButton, shown.Next);
}

void EventsBookStoryScreenController::ShowLogic(std::function<void()> onComplete) {
    BookStoryEvent* event = Event();
    if (event) {
        _settings.Ui->SetOpenedEventId(_settings.EventId);
        // The subscription captures this and lasts until HideLogic resets it.
        _stateChanged =
            event->StateChanged().Subscribe([this](BookStoryEventState) { ShowCountdownOrDone(); });
    }
    // The badge is created even before the promotion popup has been shown, but stays inactive
    // until then; the popup's callback switches it on. In the other cases a badge left from an
    // earlier showing is hidden.
    if (event && !event->Progress().IsCompletedState() && event->IsAvatars() &&
        CreateAvatarBadge(event->Progress().Data().IsAvatarPromotionPopupShown())) {
        ShowAvatarBadge();
    } else if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
        badge->gameObject()->SetActive(false);
    }
    if (Engine::TextComponent* title = _title.Get()) {
        title->SetText(_settings.Ui ? _settings.Ui->Text(_settings.EventId, "um_book_title") : std::string());
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(
            Constants::EventTypeId, _settings.EventId, "um_book_timer_d", "um_book_timer_h",
            "um_book_timer_m", "um_book_timer_s",
            std::make_shared<Core::TimerFormatter>(_settings.Ui ? _settings.Ui->Texts() : nullptr));
    }
    // Sets the timer and the completed text without waiting for a state change. It has to follow
    // the timer's Initialize, since it may start the timer.
    ShowCountdownOrDone();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

// Called on showing and again on each state change, so it must bear repeating. Without an event
// the state counts as Finished: the timer stops and the completed text is hidden.
void EventsBookStoryScreenController::ShowCountdownOrDone() {
    BookStoryEvent* event = Event();
    const bool told = event && event->Progress().IsCompletedState();
    const auto state = event ? event->Progress().State() : BookStoryEventState::Finished;
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        // Starting again restarts the count: only a stopped timer starts.
        if (told || (state != BookStoryEventState::Active && state != BookStoryEventState::Completed)) {
            timer->StopTimer(true);
        } else if (!timer->IsRunning()) {
            // The event cannot be null here: without one the state is Finished, which took the
            // branch above.
            timer->StartTimer(Core::Records::DateTimeExt::FromUnixTimestamp(event->Progress().FinishTime()),
                              false);
        }
    }
    if (Engine::TextComponent* done = _doneText.Get()) {
        if (told) {
            done->SetText(_settings.Ui ? _settings.Ui->Text(_settings.EventId, "um_book_completed_text")
                                       : std::string());
        }
        // The text's parent is switched, so whatever else sits under it appears and disappears
        // with the text.
        done->transform()->parent()->gameObject()->SetActive(told);
    }
}

void EventsBookStoryScreenController::HideLogic(std::function<void()> onComplete) {
    // The id is cleared only while it is still this book's. If another book has already put its
    // own id there, hiding this window must not wipe it.
    if (_settings.Ui && _settings.Ui->OpenedEventId() == _settings.EventId) {
        _settings.Ui->SetOpenedEventId(std::nullopt);
    }
    // Dropped before the timer stops; a state change arriving afterwards could otherwise start it
    // again through ShowCountdownOrDone.
    _stateChanged.Reset();
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void EventsBookStoryScreenController::OnSubscribe() {
    // Both the delayed step and the end of the badge's click animation check this flag, so neither
    // binds buttons after OnUnsubscribe.
    _subscribed = true;
    // A frame later: a popup opened by the step then covers a screen already shown.
    _subscriptionStep.Kill();
    _subscriptionStep = Engine::Tweens::DelayedCall(0, [this] { SubscriptionStep(); });
    _subscriptionStep.SetLink(gameObject());
}

void EventsBookStoryScreenController::OnUnsubscribe() {
    _subscribed = false;
    _subscriptionStep.Kill();
    StopTutorialHand();
    UnsubscribeButtons(false);
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // The escape handler captures this window and is replaced by an empty one, so the key no
        // longer leads here.
        manager->SetOnEscape({});
    }
}

// Tries the popups in a fixed order: tutorial, avatar promotion, win, avatar reward. The first
// that opens ends the step, leaving the buttons unbound beneath it; only when none opens does the
// screen become usable.
void EventsBookStoryScreenController::SubscriptionStep() {
    BookStoryEvent* event = Event();
    if (!_subscribed || !event) {
        return;
    }
    // A popup that opens covers the screen; this step runs again once it closes.
    if (EventsBookStoryController* module = _settings.Ui->Controller();
        module && !module->SavedData().Common().IsTutorialPopUpShown()) {
        SubControllerUiPopups& popups = _settings.Ui->Popups();
        // The flag is set only after the popup has really opened. If it cannot open, the step
        // carries on and the next run tries again.
        if (popups.OpenTutorialPopup(*event, popups.TutorialPages(*event), {}, 0)) {
            module->SavedData().Common().SetIsTutorialPopUpShown(true);
            return;
        }
    }
    if (TryOpenPromotionAvatarPopup()) {
        return;
    }
    // While won levels still wait to be replayed, the win and reward popups are held back, so that
    // they do not appear before the progress they belong to.
    if (!_hasProgressToShow &&
        (TryOpenWinPopup() || _settings.Ui->Popups().TryOpenRewardAvatarPopup(*event, ScreenType, true))) {
        return;
    }
    // During an animation only the back button answers. Page, main and info clicks, swipes and the
    // badge stay unbound, so no second turn can start on top of the first.
    if (IsAnimating()) {
        UnsubscribeButtons(true);
        if (Engine::Button* back = _backButton.Get()) {
            _backClick = back->onClick().Subscribe([this] { OnBackButton(); });
        }
    } else {
        SubscribeButtons();
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { OnBackButton(); });
    }
    _settings.Ui->SetOpenedEventId(_settings.EventId);
    ProgressController& progress = event->Progress();
    EventsBookStoryController* module = _settings.Ui->Controller();
    // The hand is offered once, and only while the first level is current. With its motion
    // component it is led to the main button; otherwise it is just switched on. StopTutorialHand
    // makes the same distinction.
    if (module && !module->SavedData().Common().IsTutorialHandShown() && progress.CurrentLevelIndex() == 0) {
        Engine::GameObject* hand = _tutorialHand.Get();
        auto* motion = hand ? hand->GetComponent<EventsBookStoryTutorialHand>() : nullptr;
        Engine::Button* button = _mainButton.Get();
        if (motion && button) {
            motion->StartAnimation(button->gameObject()->rectTransform(), 0);
        } else if (hand) {
            hand->SetActive(true);
        }
        module->SavedData().Common().SetIsTutorialHandShown(true);
    }
    if (_hasProgressToShow) {
        const bool completed = progress.IsCompletedState();
        // Must start before the index below moves on. With level 5 current in an unfinished book,
        // 4 is stored, and since Open adds one, the next replay starts at level 5. A completed
        // book stores the current index itself.
        PlayProgressAnimation(completed, _needFastAnimation);
        // Stored now: leaving during the replay does not bring it back.
        progress.SetLastAwardedLevelIndex(completed ? progress.CurrentLevelIndex()
                                                    : progress.CurrentLevelIndex() - 1);
        // Cleared so that a later run of this step does not replay again, and so that it may open
        // the win and reward popups.
        _hasProgressToShow = false;
        _needFastAnimation = false;
    }
}

// Returns false without an event, which lets the caller go on to its next choice.
bool EventsBookStoryScreenController::TryOpenWinPopup() {
    BookStoryEvent* event = Event();
    return event && _settings.Ui->Popups().TryOpenWinPopup(*event, ScreenType, {});
}

void EventsBookStoryScreenController::SubscribeButtons() {
    // Clearing first makes repeated calls harmless: without it, one press would be handled once
    // for each earlier call.
    UnsubscribeButtons(false);
    const auto on = [this](const Engine::Handle<Engine::Button>& button, std::function<void()> action) {
        if (Engine::Button* found = button.Get()) {
            _clicks.push_back(found->onClick().Subscribe(std::move(action)));
        }
    };
    // The back button has a subscription of its own, apart from _clicks, so that
    // UnsubscribeButtons(true) can drop everything else and keep it.
    if (Engine::Button* back = _backButton.Get()) {
        _backClick = back->onClick().Subscribe([this] { OnBackButton(); });
    }
    on(_infoButton, [this] { OnInfoButton(); });
    on(_prevPageButton, [this] { OnFlipToLeft(false); });
    on(_nextPageButton, [this] { OnFlipToRight(false); });
    on(_mainButton, [this] { OnMainButton(); });
    if (EventsBookStoryScreenDragListener* swipes = _swipeArea.Get()) {
        // Stored among the clicks, so swipes go quiet together with the buttons.
        _clicks.push_back(swipes->Swiped.Subscribe([this](float dx, float dy) { OnSwipe(dx, dy); }));
    }
    if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
        badge->Subscribe([this] { OnAvatarBadgeClick(); });
    }
}

void EventsBookStoryScreenController::UnsubscribeButtons(bool exceptBack) {
    if (!exceptBack) {
        _backClick.Reset();
    }
    _clicks.clear();
    if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
        badge->Unsubscribe();
    }
}

// Creates the badge at most once while it lives; later calls only set whether it is active. The
// result is null if there is no badge yet and the avatars or the safe area are missing, or if the
// template yields no badge.
Core::CommonAvatarBadge* EventsBookStoryScreenController::CreateAvatarBadge(bool isActive) {
    Core::SubControllerAvatars* avatars = _settings.Ui && _settings.Ui->Controller()
                                              ? _settings.Ui->Controller()->Framework().Avatars
                                              : nullptr;
    Engine::RectTransform* safe = _safeArea.Get();
    if (!_avatarBadge.Get() && avatars && safe) {
        const auto badgeTemplate = avatars->BadgeTemplate();
        Engine::GameObject* made =
            badgeTemplate ? Engine::Instantiate(*badgeTemplate, safe, Engine::TemplateTarget{}) : nullptr;
        auto* badge = made ? made->GetComponent<Core::CommonAvatarBadge>() : nullptr;
        if (!badge) {
            if (made) {
                // The clone is already in the safe area, so it has to be destroyed, or an object
                // without a badge would stay on screen.
                Engine::Object::Destroy(made);
            }
            return nullptr;
        }
        Engine::RectTransform* rt = made->rectTransform();
        // Anchors and pivot share one corner, so _avatarBadgePosition is the distance between that
        // corner of the safe area and the same corner of the badge. The smaller scale shrinks the
        // badge towards this corner without shifting it.
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 1});
        rt->SetLocalScale({0.6f, 0.6f, 1});
        rt->SetAnchoredPosition(_avatarBadgePosition);
        badge->Init(avatars);
        _avatarBadge = badge;
    }
    if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
        badge->gameObject()->SetActive(isActive);
    }
    return _avatarBadge.Get();
}

void EventsBookStoryScreenController::ShowAvatarBadge() {
    BookStoryEvent* event = Event();
    if (Core::CommonAvatarBadge* badge = _avatarBadge.Get(); badge && event) {
        badge->Show(event->AvatarId(), event->Progress().ProgressPercent());
    }
}

bool EventsBookStoryScreenController::TryOpenPromotionAvatarPopup() {
    BookStoryEvent* event = Event();
    // The promotion is for an unfinished book and is skipped once the progress records it as
    // shown.
    if (!event || event->Progress().IsCompletedState() ||
        event->Progress().Data().IsAvatarPromotionPopupShown()) {
        return false;
    }
    // Its button brings the badge, which the avatar flies into.
    return _settings.Ui->Popups().TryOpenPromotionAvatarPopup(
        *event, ScreenType,
        [this] {
            // Looked up when the callback runs, because the badge may be missing or gone by then.
            if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
                badge->gameObject()->SetActive(true);
            }
            ShowAvatarBadge();
        },
        {}, true, _avatarBadge, true);
}

void EventsBookStoryScreenController::OnAvatarBadgeClick() {
    BookStoryEvent* event = Event();
    Core::CommonAvatarBadge* badge = _avatarBadge.Get();
    if (!event || !event->IsAvatars() || !badge) {
        return;
    }
    ScreenAction("avatar");
    // Everything is unbound before the click animation, so a second tap or a page turn cannot come
    // in between. If the popup opens, the buttons stay unbound; if not, the callback binds them
    // again.
    UnsubscribeButtons(false);
    if (_settings.Ui) {
        _settings.Ui->PlayClickSound();
    }
    badge->DoAnimateClick([this] {
        // The event is fetched again, since it may have ended during the animation. A null one
        // skips the popup and goes straight to binding the buttons.
        BookStoryEvent* shown = Event();
        // A popup that cannot open leaves the screen listening again.
        if ((!shown || !_settings.Ui->Popups().TryOpenPromotionAvatarPopup(*shown, ScreenType, {}, {}, false,
                                                                           {}, true)) &&
            _subscribed) {
            SubscribeButtons();
        }
    });
}

void EventsBookStoryScreenController::OnDestroy() {
    // Goes through the handle, so a badge already destroyed is passed over.
    if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
        badge->DoFinalize();
    }
    // The tree is going: the animations end where they are, touching nothing.
    _currentSequence.Kill(false);
    _pressAnimation.Kill(false);
    _pageButtons.Kill(false);
    _subscriptionStep.Kill();
    AbstractWindowViewController::OnDestroy();
}

void EventsBookStoryScreenController::StopTutorialHand() {
    Engine::GameObject* hand = _tutorialHand.Get();
    if (auto* motion = hand ? hand->GetComponent<EventsBookStoryTutorialHand>() : nullptr) {
        motion->StopAnimation();
    } else if (hand) {
        hand->SetActive(false);
    }
}

// Serves the button and the escape key alike, and stays bound during animations. That is why it
// first ends the hand, the running animations and the page sound, any of which may be active.
void EventsBookStoryScreenController::OnBackButton() {
    ScreenAction("back");
    StopTutorialHand();
    StopAllAnimations();
    EventsBookStoryController* module = _settings.Ui ? _settings.Ui->Controller() : nullptr;
    if (module) {
        module->Sounds().StopFlipAnimationSound();
    }
    if (_settings.Ui) {
        _settings.Ui->PlayClickSound();
    }
    Core::SubControllerUi* framework = _settings.Ui ? _settings.Ui->FrameworkUi() : nullptr;
    // A screen opened from the widget returns through the framework and not through the window
    // stack. If there is no framework, it falls through to the ordinary way back.
    if (_settings.IsOpenedFromWidget && framework) {
        framework->ReturnToWinScreen();
        return;
    }
    // Copies: going back may unload this window.
    SubControllerUi* ui = _settings.Ui;
    VaneUI::IWindowsManager* manager = Manager();
    // True when there is no manager or when Back() reports that it went nowhere; only then is the
    // start screen opened.
    const bool nothingBehind = !manager || !manager->Back();
    // Reopened on the return from its game, the screen is the menu's first window.
    if (nothingBehind && ui) {
        ui->OpenStartScreen();
    }
}

void EventsBookStoryScreenController::OnInfoButton() {
    ScreenAction("tutorial");
    if (_settings.Ui) {
        _settings.Ui->PlayClickSound();
    }
    StopTutorialHand();
    // The shown flag is the first visit's; the button does not touch it.
    if (BookStoryEvent* event = Event(); event && _settings.Ui) {
        SubControllerUiPopups& popups = _settings.Ui->Popups();
        popups.OpenTutorialPopup(*event, popups.TutorialPages(*event), {}, 0);
    }
}

void EventsBookStoryScreenController::OnPlayButton() {
    ScreenAction("play");
    if (_settings.Ui) {
        _settings.Ui->PlayClickSound();
    }
    StopTutorialHand();
    BookStoryEvent* event = Event();
    if (BaseLevelsStrategy* strategy = event ? event->Progress().LevelsStrategy() : nullptr) {
        // No level is named, so the choice is left to the strategy. Without an event or a
        // strategy, the press makes its sound and starts nothing.
        strategy->RequestLevel(std::nullopt);
    }
}

void EventsBookStoryScreenController::OnMainButton() {
    switch (_mainState) {
    case Button::Play:
        OnPlayButton();
        break;
    case Button::ToTheCurrentPage:
        ScreenAction("to_current");
        PlayTurnSounds();
        FlipToCurrentPage();
        break;
    case Button::NextPage:
        ScreenAction("to_next");
        PlayTurnSounds();
        // Turns the page directly: unlike OnFlipToRight, the main button does not make the next
        // page button dip.
        FlipToRight();
        break;
    case Button::Finished:
        break;
    }
}

void EventsBookStoryScreenController::OnFlipToLeft(bool bySwipe) {
    ScreenAction("previous");
    PlayTurnSounds();
    // Started before the turn, because the press is skipped for an inactive button and should
    // judge the button as it was when the page was still in place.
    PlayPagePressAnimation(true, bySwipe);
    FlipToLeft();
}

void EventsBookStoryScreenController::OnFlipToRight(bool bySwipe) {
    ScreenAction("next");
    PlayTurnSounds();
    PlayPagePressAnimation(false, bySwipe);
    FlipToRight();
}

void EventsBookStoryScreenController::OnSwipe(float dx, float dy) {
    if (!_settings.IsPageFlipBySwipeEnabled || _pagesData.Pages.empty()) {
        return;
    }
    const Core::SubControllerLocalization* localization = _settings.Ui ? _settings.Ui->Texts() : nullptr;
    // The reading direction is passed along, so SwipeFor can take it into account when it names
    // the page to go to.
    switch (BookScreenModel::SwipeFor(dx, dy, localization && localization->IsArabic())) {
    case BookScreenModel::Swipe::Previous:
        // A chapter just finished waits for its turn to the next.
        if (_pagesData.OpenPageIndex != 0 && !(_pageJustFinished && !_pagesData.HasFinishedAllPages())) {
            OnFlipToLeft(true);
        }
        break;
    case BookScreenModel::Swipe::Next:
        // With five pages, a swipe goes on from pages 0 to 3 and does nothing on page 4.
        if (_pagesData.OpenPageIndex < _pagesData.PagesCount() - 1) {
            OnFlipToRight(true);
        }
        break;
    case BookScreenModel::Swipe::None:
        break;
    }
}

// Open calls this every time. Once the resize subscription is live it returns at once, so a
// reopened window does not react twice to one resize.
void EventsBookStoryScreenController::Wire() {
    if (_resized.Active()) {
        return;
    }
    if (EventsBookStoryBookContentConfigurator* layout = _configurator.Get()) {
        _resized = layout->Resized.Subscribe([this] { ConfigureLayout(); });
    }
    if (EventsBookStoryBookAnimation* curl = _bookAnimation.Get()) {
        curl->Subscribe([this] { _isFlipping = false; });
    }
}

void EventsBookStoryScreenController::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // The layout comes before the hand, which points at the main button and so needs that button
    // in its new place.
    ConfigureLayout();
    if (Engine::GameObject* hand = _tutorialHand.Get()) {
        if (auto* motion = hand->GetComponent<EventsBookStoryTutorialHand>()) {
            motion->OnOrientationChanged();
        }
    }
}

void EventsBookStoryScreenController::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    // A negative x scale means the whole window is mirrored, and its texts with it. The flag
    // limits the work to one pass, so a text is not given a second fixer.
    if (_textsMirroredBack || transform()->localScale().x >= 0) {
        return;
    }
    // Each fixer follows later language changes itself. The arrows of the
    // back and page buttons are pictures: they turn with the window.
    _textsMirroredBack = true;
    // Picks out texts lying directly under the back or page buttons. These serve as arrows and are
    // left mirrored; a missing button matches nothing.
    const auto arrow = [this](const Engine::TextComponent& text) {
        const Engine::Transform* parent = text.transform()->parent();
        return std::ranges::any_of(
            std::initializer_list<const Engine::Button*>{_backButton.Get(), _prevPageButton.Get(),
                                                         _nextPageButton.Get()},
            [parent](const Engine::Button* button) { return button && parent == button->transform(); });
    };
    for (Engine::TextComponent* text : gameObject()->GetComponentsInChildren<Engine::TextComponent>(true)) {
        if (!arrow(*text)) {
            UI::TemplateParts::MirroredBack(text);
        }
    }
}

// Shared by opening, resizing and turning the device. The order matters: end the slides, move the
// layout, then store the new rest places. Were a slide still halfway, 73 units off, that offset
// would be stored and every later slide would start or end there.
void EventsBookStoryScreenController::ConfigureLayout() {
    EventsBookStoryBookContentConfigurator* layout = _configurator.Get();
    if (!layout) {
        return;
    }
    // The page buttons' slides end where they go before their places move.
    _pressAnimation.Kill(true);
    _pageButtons.Kill(true);
    layout->UpdateLayout();
    for (const bool previous : {true, false}) {
        const Engine::Button* button = (previous ? _prevPageButton : _nextPageButton).Get();
        auto& rest = previous ? _prevButtonRest : _nextButtonRest;
        // With no button the stored place is forgotten, so PageButtonRest looks again at its next
        // call.
        rest =
            button ? std::optional(button->gameObject()->rectTransform()->anchoredPosition()) : std::nullopt;
    }
}

void EventsBookStoryScreenController::OnUnload() {
    StopAllAnimations();
    if (_settings.OnUnload) {
        // Runs the callback of the last settings opened, once; Open has already run that of a
        // different book shown before.
        std::exchange(_settings.OnUnload, {})();
    }
    AbstractWindowViewController::OnUnload();
}

} // namespace Corvane::Tallyrun::Events::BookStory
