#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/book_story/ui/BookProgressCard.h"
#include "events/framework/ui/widgets/EventKitCardContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Sequence;
class TextComponent;
} // namespace Corvane::Engine

// The body of the book's progress card on the win screen: the current
// chapter's bar, one segment per picture piece with a gift at each
// segment's end, the levels won as text; or, once the book is completed and
// nothing is left to animate, the completed view. While a won level is
// still to be animated the card first shows the state before it; the
// animation then moves the bar to the won level (the gifts passed leave the
// bar) and crosses to the next chapter or the completed view. A level with
// no chapter position hides the content. Main thread.
namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

struct BookWinScreenCardData : VaneUI::Widgets::VaneAbstractWidgetContentData {
    BookWinScreenCardData(std::shared_ptr<const VaneUI::Widgets::VaneWidgetId> id,
                          std::function<BookStoryEvent*()> ev, std::string progressMask,
                          std::string completedText)
        : VaneAbstractWidgetContentData(std::move(id)), Ev(std::move(ev)),
          ProgressMask(std::move(progressMask)), CompletedText(std::move(completedText)) {}

    // The card's event while the module holds it; null once it is gone.
    std::function<BookStoryEvent*()> Ev;
    // "um_book_progress_mask": the levels won and the chapter's levels.
    std::string ProgressMask;
    // "um_book_completed_text".
    std::string CompletedText;
    // The bar fills from the right and the text sits right, as the
    // right-to-left language's card lays out.
    bool RightToLeft = false;
};

class BookWinScreenCard final : public Core::EventKitCardContent {
public:
    static constexpr const char* TemplateName = "EventsBookStory/WinScreenWidget";
    static void DescribeCopy(Engine::CopyDescription<BookWinScreenCard>& d);
    // Registers the card's body under TemplateName (again replaces it).
    static void RegisterTemplate();

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Engine::GameObject> _inProgress;
    Engine::Handle<Engine::GameObject> _completed;
    Engine::Handle<Engine::TextComponent> _progressText;
    Engine::Handle<Engine::TextComponent> _completedText;
    // Segments and gifts are laid out under it, across its width.
    Engine::Handle<Engine::RectTransform> _bar;
    // Where a gift leaving the bar bursts, and the burst.
    Engine::Handle<Engine::RectTransform> _giftBoxAnimationTarget;
    Engine::Handle<Engine::ParticleSystem> _giftBoxAnimationParticleSystem;

    static constexpr const char* ParticleSystemShaderName = "Mobile/Particles/Alpha Blended";

    bool IsNeedFocusForAnimation() const override { return _hasAnimation; }
    float GetContentHeight() const override;
    // False without data or its event.
    bool OnInit(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) override;
    void ShowLogic() override;
    void HideLogic() override { _stateChanged.Reset(); }
    void OnUnload() override;
    // Plays the won level on the bar shown (fills, pauses, the gifts
    // passed leaving), then shows the won level, the next chapter or the
    // completed view and runs `onComplete`; at once when there is nothing
    // to play.
    void LaunchAnimation(std::function<void()> onComplete) override;

    // What is on screen, for the card's owner and its tests.
    bool IsTerminated() const { return _isTerminated; }
    const std::vector<bool>& GiftsShown() const { return _giftsShown; }
    std::size_t Segments() const { return _segmentFills.size(); }
    // The gift flying now; null between flights.
    Engine::RectTransform* FlyingGift() const { return _flying.Get(); }

protected:
    void OnDestroy() override { _stateChanged.Reset(); }

private:
    BookStoryEvent* Event() const;
    void Terminate();
    // The completed view, or the chapter at that level.
    void ShowChapter(std::int32_t chapter, std::int32_t levelInChapter);
    void ShowCompleted();
    void ClearBar();
    // The bar shown at `levels` won (fractional while it fills).
    void ShowFill(float levels);
    void HideGift(std::size_t gift);
    // Anchors a part across [from, to] of the bar's width, from the right in
    // a right-to-left language.
    void Span(Engine::RectTransform& part, float from, float to, float bottom, float top) const;
    // The gift's flight and burst, then (from within its last part) the
    // button's pulse; a gift not shown is only hidden.
    void AppendGiftFlight(Engine::Sequence& sequence, std::size_t gift);
    // A copy of the bar shown fades out while the view `fade` names, at
    // `to`, fades in; the end removes the copy.
    void BeginCrossFade(BookProgressCard::CrossFade fade, std::pair<std::int32_t, std::int32_t> to);
    void EndCrossFade();
    // The button of the card this body is in; null outside one.
    Engine::RectTransform* ButtonRect() const;

    std::shared_ptr<BookWinScreenCardData> _data;
    bool _isTerminated = false;
    std::vector<bool> _giftsShown;
    std::vector<Engine::GameObject*> _barParts;
    std::vector<Engine::RectTransform*> _segmentFills;
    std::vector<Engine::GameObject*> _gifts;
    std::optional<BookProgressCard::ChapterBar> _shownBar;
    Engine::Handle<Engine::RectTransform> _flying;
    Engine::Handle<Engine::GameObject> _outgoing;
    Base::Subscription _stateChanged;
};

} // namespace Corvane::Tallyrun::Events::BookStory
