#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "events/book_story/ui/screen/BookPagesData.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonAvatarBadge;
class CommonUiTimer;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;
class EventsBookStoryBookAnimation;
class EventsBookStoryBookContentConfigurator;
class EventsBookStoryPageContent;
class EventsBookStoryScreenDragListener;
class SubControllerUi;

// The book screen's argument, set once by whoever opens it.
struct EventsBookStoryScreenUiSettings {
    // Outlives the window.
    SubControllerUi* Ui = nullptr;
    std::uint32_t EventId = 0;
    // One picture per chapter: its name, and the picture the Resources
    // package holds under it (null where it holds none).
    std::vector<std::string> StoryPictures;
    std::vector<std::shared_ptr<Engine::Sprite>> StoryPictureSprites;
    std::string Placement;
    bool IsOpenedFromBanner = false;
    bool IsOpenedFromWidget = false;
    bool IsPageFlipBySwipeEnabled = true;
    // The framework's canvas sorting override: with the flag a non-negative
    // order is taken, a negative one turns the override off.
    bool IsOverrideSortingOrder = false;
    int SortingOrder = 0;
    // Once, when the window unloads.
    std::function<void()> OnUnload;
};

// The book screen: the event's book open at one page per chapter, the
// main button (play, back to the page in progress, the next chapter), the
// page buttons and swipes that turn the book, the countdown and back. A
// return after won levels first replays them: pieces open, a finished
// chapter shows its story and the book turns on. During a turn or a replay
// only back (and the back key) listens. Main thread.
class EventsBookStoryScreenController final : public VaneUI::AbstractWindowViewController,
                                              public VaneUI::IOpen<EventsBookStoryScreenUiSettings> {
public:
    static constexpr const char* TemplateName = "EventsBookStory/Screen";
    static constexpr const char* ScreenID = "events_bookstory";
    // A page turn's time; the corner moves at a constant horizontal speed.
    static constexpr float FlipDuration = 0.9f;

    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryScreenController>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Core::CommonUiTimer> _timer;
    // In the countdown's place once the book is told.
    Engine::Handle<Engine::TextComponent> _doneText;
    Engine::Handle<Engine::Button> _backButton;
    Engine::Handle<Engine::Button> _infoButton;
    Engine::Handle<Engine::Button> _mainButton;
    Engine::Handle<Engine::TextComponent> _mainButtonText;
    Engine::Handle<Engine::Button> _prevPageButton;
    Engine::Handle<Engine::Button> _nextPageButton;
    Engine::Handle<EventsBookStoryPageContent> _staticPageContent;
    Engine::Handle<EventsBookStoryPageContent> _animatedPageContent;
    // The book's panel (both pages); its width and height give the arc.
    Engine::Handle<Engine::RectTransform> _bookPanel;
    // The page curl whose corner a turn moves along the arc.
    Engine::Handle<EventsBookStoryBookAnimation> _bookAnimation;
    Engine::Handle<EventsBookStoryBookContentConfigurator> _configurator;
    // The device's safe area, where the avatar badge goes, from its top left.
    Engine::Handle<Engine::RectTransform> _safeArea;
    Engine::Vector2 _avatarBadgePosition{0, -50};
    Engine::Handle<Engine::GameObject> _tutorialHand;
    // The cut-out that grows into a piece's place as it opens: the piece's
    // shape over the chapter's picture, aligned with the page.
    Engine::Handle<Engine::CanvasGroup> _pieceOpening;
    Engine::Handle<Engine::Image> _pieceOpeningPicture;
    // Drags over the book: a finished one may turn a page.
    Engine::Handle<EventsBookStoryScreenDragListener> _swipeArea;

    // The view's parts, checked before it opens: the tokens of what is
    // missing or wrong, joined by commas; none when it can show a book.
    std::optional<std::string> IsDataValid() const;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const EventsBookStoryScreenUiSettings& settings) override;

    // The handlers of the screen's buttons and swipes, as the buttons call them.
    void OnBackButton();
    void OnInfoButton();
    void OnPlayButton();
    void OnMainButton();
    void OnFlipToLeft(bool bySwipe);
    void OnFlipToRight(bool bySwipe);
    // A finished drag over the book, in screen pixels.
    void OnSwipe(float dx, float dy);

    const EventsBookStoryPagesData& PagesData() const { return _pagesData; }
    BookScreenModel::MainButtonState MainState() const { return _mainState; }
    bool PageJustFinished() const { return _pageJustFinished; }
    // A page turn or a replay is playing.
    bool IsAnimating() const { return _currentSequence.IsPlaying(); }
    bool IsFlipping() const { return _isFlipping; }
    std::uint32_t EventId() const { return _settings.EventId; }
    // Stops every animation; an interrupted replay's end does not run.
    void StopAllAnimations();
    // Lays the book and its buttons out for the screen as it is now.
    void ConfigureLayout();
    // The book's avatar prize; null for a book without one, or completed.
    Core::CommonAvatarBadge* AvatarBadge() const { return _avatarBadge.Get(); }
    void OnAvatarBadgeClick();

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    // A window that mirrors itself for a right-to-left language has its
    // texts mirror back, so that they read; one the manager leaves as it is
    // keeps them as they are.
    void ApplyLocalization(const std::string& languageCode) override;
    void OnDestroy() override;

private:
    // Follows the layout's size changes and the curl's end of a turn, once.
    void Wire();
    BookStoryEvent* Event() const;
    void ScreenAction(std::string_view action) const;
    void SetData(EventsBookStoryPageState state, std::int32_t pageIndex, std::int32_t levelOnPage,
                 bool flipButtons);
    void SubscriptionStep();
    void SubscribeButtons();
    void UnsubscribeButtons(bool exceptBack);
    void UpdateMainButton();
    void UpdatePageButtons(std::int32_t pageIndex);
    void SetPage(EventsBookStoryPageContent* content, std::int32_t pageIndex);
    void PlayTurnSounds();
    void FlipToLeft();
    void FlipToRight();
    void FlipToCurrentPage();
    // The turn's tween: the sheet's corner from one bottom corner over the
    // gutter to the other. Empty (already complete) when a turn runs.
    Engine::Sequence CreateFlip(bool toRight, bool checkBusy);
    void PlayTurn(bool toRight);
    void PlayProgressAnimation(bool completed, bool fast);
    void AppendBar(Engine::Sequence& sequence, std::int32_t pageIndex, std::int32_t from, std::int32_t to,
                   bool fast);
    void AppendPieceOpening(Engine::Sequence& sequence, std::int32_t pageIndex, std::int32_t level,
                            bool fast);
    void AppendChapterEnd(Engine::Sequence& sequence, std::int32_t pageIndex, bool fast);
    Engine::Sequence CreateFlare();
    void AfterReplay();
    bool TryOpenWinPopup();
    // Made once, under the safe area; shown as it is asked.
    Core::CommonAvatarBadge* CreateAvatarBadge(bool isActive);
    void ShowAvatarBadge();
    bool TryOpenPromotionAvatarPopup();
    void StopTutorialHand();
    // The countdown while the book is under way; a told book says so instead.
    void ShowCountdownOrDone();
    // Page buttons (EventsBookStoryScreenButtons.cpp): a slide in or out (a
    // fade too on a tablet), the state a page wants, and the dip of a press.
    Engine::Vector2 PageButtonRest(bool previous);
    Engine::Sequence CreatePageButtonAnimation(bool previous, bool show);
    Engine::Sequence CreateUpdatePageButtons(std::int32_t pageIndex);
    void PlayPagePressAnimation(bool previous, bool bySwipe);

    EventsBookStoryScreenUiSettings _settings;
    EventsBookStoryPagesData _pagesData;
    BookScreenModel::MainButtonState _mainState = BookScreenModel::MainButtonState::Play;
    bool _hasProgressToShow = false;
    bool _needFastAnimation = false;
    bool _textsMirroredBack = false;
    bool _pageJustFinished = false;
    bool _isFlipping = false;
    bool _subscribed = false;
    bool _reportedNoWidth = false;
    std::int32_t _prevCurrentPageIndex = 0;
    std::int32_t _prevCurrentLevelIndexOnPage = 0;
    Engine::Sequence _currentSequence;
    Engine::Sequence _pressAnimation;
    Engine::Sequence _pageButtons;
    // The page buttons' places at rest, read at their first move.
    std::optional<Engine::Vector2> _prevButtonRest;
    std::optional<Engine::Vector2> _nextButtonRest;
    Engine::Tween _subscriptionStep;
    Base::Subscription _backClick;
    std::vector<Base::Subscription> _clicks;
    Base::Subscription _stateChanged;
    Base::Subscription _resized;
    Engine::Handle<Core::CommonAvatarBadge> _avatarBadge;
};

} // namespace Corvane::Tallyrun::Events::BookStory
