/*
 * Draws the book's card on the win screen and plays its progress animation. OnInit takes the data,
 * ShowLogic draws the state before or after the win, and LaunchAnimation moves the drawn bar to
 * the new state through a sequence of fills, pauses and gift flights. BookProgressCard decides
 * what to show and which steps to play; this code turns that into nodes and tweens. The drawn
 * chapter in `_shownBar` and the lists of its parts are shared by these steps and are rebuilt
 * together.
 */
#include "events/book_story/ui/BookWinScreenCard.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/ui/BookProgressCard.h"
#include "events/book_story/ui/GiftFlightPath.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/helpers/RectTransformUtils.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VaneWidgetButton.h"

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

using namespace UI::TemplateParts;
using namespace UI::TemplateParts::Palette;

// Takes a snapshot of the progress. Callers must take it before they clear a flag on the progress,
// or the decision made from it would miss the animation. The values are positional and follow the
// field order of ProgressFlags.
BookProgressCard::ProgressFlags FlagsOf(BookStoryEvent& ev) {
    ProgressController& progress = ev.Progress();
    return {progress.CurrentLevelIndex(), progress.IsCompletedState(), progress.NeedWidgetAnimation(),
            progress.NeedWidgetBadge(), progress.NeedWidgetBadgeAnimation()};
}

constexpr Engine::Color Track = Engine::Color::FromBytes(0xDD, 0xE3, 0xEE);
constexpr float Height = 64;

namespace Tweens = Engine::Tweens;

std::shared_ptr<const Engine::EaseCurve> Curve() {
    return std::make_shared<const Engine::EaseCurve>(
        UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1));
}

// The card's button grows by 15 % about its middle and back.
Engine::Sequence ButtonPulse(Engine::RectTransform* button) {
    // The pivot and scale are read when the sequence is built, not when it plays, so the button
    // returns to the values it had then. The pulse lasts 0.6 s, half out and half back.
    Engine::Sequence pulse = Tweens::NewSequence();
    const Engine::Vector2 pivot = button->pivot();
    const Engine::Vector3 scale = button->localScale();
    // The pivot is moved to the middle first so the growth is even on all sides; the last callback
    // puts the old pivot back.
    pulse.AppendCallback([button] { UI::RectTransformUtils::SetPivot(*button, {0.5f, 0.5f}); });
    pulse.Append(Tweens::LocalScale(button, scale * 1.15f, 0.3f).SetEase(Curve()));
    pulse.Append(Tweens::LocalScale(button, scale, 0.3f).SetEase(Curve()));
    pulse.AppendCallback([button, pivot] { UI::RectTransformUtils::SetPivot(*button, pivot); });
    return pulse;
}

// A one-shot burst of gold and white squares.
Engine::ParticleSystem* Burst(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("GiftBurst", parent);
    auto* burst = object->AddComponent<Engine::ParticleSystem>();
    burst->SetMaterial(Engine::Material::Create(BookWinScreenCard::ParticleSystemShaderName));
    burst->SetRaycastTarget(false);
    auto& main = burst->main();
    main.duration = 0.6f;
    main.loop = false;
    // The burst stays silent until a gift arrives and its flight calls Play.
    main.playOnAwake = false;
    main.startLifetime = {0.35f, 0.6f};
    main.startSpeed = {60, 140};
    main.startSize = {3, 6};
    main.startColor = Gold;
    main.gravityModifier = 6;
    // Nothing is emitted over time; the 24 squares come out at once at time 0.
    burst->emission().rateOverTime = 0;
    burst->emission().bursts = {{0, 24}};
    burst->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    burst->shape().radius = 6;
    burst->colorOverLifetime().enabled = true;
    // Over its life a square goes from gold to white while its alpha falls from 1 to 0.
    burst->colorOverLifetime().color.SetKeys({{Gold, 0}, {Engine::Color::white(), 1}}, {{1, 0}, {0, 1}});
    // The fixed seed replaces a random one, so the pattern of the burst is repeatable.
    burst->SetUseAutoRandomSeed(false);
    burst->SetRandomSeed(103);
    return burst;
}

// Builds the template: a strip along the parent's top edge, as wide as the parent and 64 high,
// with two views that cover each other. The in-progress view is shown at first and the completed
// one hidden.
Engine::GameObject* Build(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("BookWinScreenWidget", parent);
    Engine::RectTransform* rt = root->rectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, Height});
    auto* card = root->AddComponent<BookWinScreenCard>();
    card->_rt = rt;
    Engine::GameObject* progress = Node("InProgress", root->transform(), {0, 0}, {1, 1});
    // Both views need a CanvasGroup, since the cross-fade works on its alpha; without one that
    // view would switch with no fade.
    progress->AddComponent<Engine::CanvasGroup>();
    card->_inProgress = progress;
    card->_progressText = Label(Node("Progress", progress->transform(), {0, 0.55f}, {1, 1}, {-16, 0}), 14,
                                Engine::Color::white(), Engine::TextAlignmentOptions::Left);
    // The bar is only an empty track here; ShowChapter fills it with the segments and gifts of a
    // chapter.
    card->_bar = Node("Bar", progress->transform(), {0, 0.15f}, {1, 0.45f}, {-24, 0})->rectTransform();
    // The point in the card's middle where a gift flies to. The burst is its child, so it goes off
    // at that spot.
    Engine::GameObject* target = Node("GiftTarget", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1});
    card->_giftBoxAnimationTarget = target->rectTransform();
    card->_giftBoxAnimationParticleSystem = Burst(target->transform());
    Engine::GameObject* completed = Node("Completed", root->transform(), {0, 0}, {1, 1});
    completed->AddComponent<Engine::CanvasGroup>();
    card->_completedText = Label(completed, 15, Engine::Color::white(), Engine::TextAlignmentOptions::Center);
    completed->SetActive(false);
    card->_completed = completed;
    return root;
}

} // namespace

void BookWinScreenCard::RegisterTemplate() {
    Engine::TemplateRegistry::Register<BookWinScreenCard>(TemplateName, Build);
}

// Lists the part references that Build sets. A new part field has to be added here as well, while
// what is made at run time, such as the bar's parts, is not listed.
void BookWinScreenCard::DescribeCopy(Engine::CopyDescription<BookWinScreenCard>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BookWinScreenCard::_rt)
        .Reference(&BookWinScreenCard::_inProgress)
        .Reference(&BookWinScreenCard::_completed)
        .Reference(&BookWinScreenCard::_progressText)
        .Reference(&BookWinScreenCard::_completedText)
        .Reference(&BookWinScreenCard::_bar)
        .Reference(&BookWinScreenCard::_giftBoxAnimationTarget)
        .Reference(&BookWinScreenCard::_giftBoxAnimationParticleSystem);
}

float BookWinScreenCard::GetContentHeight() const {
    const Engine::RectTransform* rt = _rt.Get();
    return rt ? rt->rect().height : 0.0f;
}

// The event is asked for on each call and not kept, so callers check for null every time. A
// non-null result also means that `_data` is set.
BookStoryEvent* BookWinScreenCard::Event() const {
    return _data && _data->Ev ? _data->Ev() : nullptr;
}

bool BookWinScreenCard::OnInit(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) {
    // Data of another type casts to null, which then reads as no event and makes OnInit return
    // false.
    _data = std::dynamic_pointer_cast<BookWinScreenCardData>(std::move(data));
    if (!Event()) {
        _hasAnimation = false;
        return false;
    }
    _isInitialized = true;
    return true;
}

// The flag goes up before hiding, and nothing in this code takes it down: ShowLogic and
// LaunchAnimation then leave the card alone for good.
void BookWinScreenCard::Terminate() {
    _isTerminated = true;
    HideLogic();
}

void BookWinScreenCard::ShowLogic() {
    BookStoryEvent* ev = Event();
    if (!ev || _isTerminated) {
        return;
    }
    // An event that has run out or been removed takes its card away instead of drawing it.
    if (ev->IsAutoFinishedByTime() || ev->IsRemoved()) {
        Terminate();
        return;
    }
    gameObject()->SetActive(true);
    ev->Progress().Data().SetIsWidgetShown(true);
    // Read before the badge flag is cleared below, so the view is chosen from the state as it was.
    const BookProgressCard::ProgressFlags flags = FlagsOf(*ev);
    _hasAnimation = flags.NeedWidgetAnimation;
    ev->Progress().SetNeedWidgetBadgeAnimation(false);
    const SegmentBalance* segment = ev->Balance().Segment();
    // Without a segment the state is empty, which leads to the last branch, where both views are
    // hidden.
    const auto shown = segment ? BookProgressCard::Show(*segment, flags) : BookProgressCard::ShowState{};
    if (shown.CompletedView) {
        ShowCompleted();
    } else if (shown.Position) {
        ShowChapter(shown.Position->first, shown.Position->second);
    } else {
        // A level without a chapter position: nothing truthful to draw.
        ClearBar();
        if (Engine::GameObject* part = _inProgress.Get()) {
            part->SetActive(false);
        }
        if (Engine::GameObject* part = _completed.Get()) {
            part->SetActive(false);
        }
    }
    // ShowLogic may run more than once; the check keeps a single subscription. The handler holds
    // `this`, and OnUnload drops it.
    if (!_stateChanged.Active()) {
        _stateChanged = ev->StateChanged().Subscribe([this](BookStoryEventState state) {
            if ((state == BookStoryEventState::Disappeared ||
                 state == BookStoryEventState::DisappearedFromConfig) &&
                !_isTerminated) {
                Terminate();
            }
        });
    }
}

void BookWinScreenCard::OnUnload() {
    _stateChanged.Reset();
    // An animation that was not played by now is given up, so the next card does not start with
    // it.
    if (BookStoryEvent* ev = Event()) {
        ev->Progress().SetNeedWidgetAnimation(false);
    }
}

// Plays the way from the drawn bar to the state after the win and then calls `onComplete`. With
// nothing to play it shows the end state and calls `onComplete` before returning, so the caller
// must be ready for both.
void BookWinScreenCard::LaunchAnimation(std::function<void()> onComplete) {
    BookStoryEvent* ev = Event();
    const SegmentBalance* segment = ev && !_isTerminated ? ev->Balance().Segment() : nullptr;
    // The steps are worked out before NeedWidgetAnimation is cleared just below, because the flags
    // are part of the input.
    const auto launch = segment ? BookProgressCard::LaunchAnimation(*segment, FlagsOf(*ev)) : std::nullopt;
    if (ev && !_isTerminated) {
        ev->Progress().SetNeedWidgetAnimation(false);
        _hasAnimation = false;
    }
    // Draws the end state directly. Without a launch it changes nothing and the card stays as it
    // is.
    const auto showTarget = [this, launch] {
        if (launch && launch->Fade == BookProgressCard::CrossFade::Completed) {
            ShowCompleted();
        } else if (launch) {
            ShowChapter(launch->Current.first, launch->Current.second);
        }
    };
    // No bar is drawn when the card shows the completed view or no chapter, so there is nothing
    // the steps could move.
    if (!launch || launch->Steps.empty() || !_shownBar) {
        showTarget();
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The bar as shown moves through the steps: fills, pauses and the gifts
    // passed leaving it; then the won level, the next chapter or the end.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (const BookProgressCard::Step& step : launch->Steps) {
        switch (step.What) {
        case BookProgressCard::Step::Kind::Fill:
            sequence.Append(Engine::Tweens::Value(step.From, step.To, step.Seconds,
                                                  [this](float levels) { ShowFill(levels); }));
            break;
        case BookProgressCard::Step::Kind::Pause:
            sequence.AppendInterval(step.Seconds);
            break;
        case BookProgressCard::Step::Kind::Gift:
            // The flight is prepared now, while the sequence is being built, so the gifts of the
            // drawn bar must already be in place.
            AppendGiftFlight(sequence, step.Separator);
            break;
        }
    }
    // Within the same chapter the bar is drawn anew at its final level, which also settles the
    // rounding of the last fill.
    if (launch->Fade == BookProgressCard::CrossFade::None) {
        sequence.AppendCallback(showTarget);
    } else {
        // The full bar fades out as the next chapter or the end fades in:
        // out in 0.3 s, in from 0.2 s for 0.3 s.
        sequence.AppendCallback([this, launch] { BeginCrossFade(launch->Fade, launch->Current); });
        // Covers the whole fade: the incoming view waits 0.2 s and takes 0.3 s, which makes 0.5 s,
        // and then EndCrossFade may remove the copy.
        sequence.AppendInterval(0.5f);
        sequence.AppendCallback([this] { EndCrossFade(); });
    }
    sequence.AppendCallback([onComplete] {
        if (onComplete) {
            onComplete();
        }
    });
    // The callbacks use `this`, so the sequence is tied to the card's object.
    sequence.SetLink(gameObject());
}

// Starts the change of view. The old view has to be copied first, because ShowCompleted and
// ShowChapter both clear the bar; the copy is what fades out while the real view already holds the
// new content.
void BookWinScreenCard::BeginCrossFade(BookProgressCard::CrossFade fade,
                                       std::pair<std::int32_t, std::int32_t> to) {
    Engine::GameObject* shown = _inProgress.Get();
    Engine::GameObject* outgoing =
        shown ? Engine::Object::Instantiate(shown, shown->transform()->parent()) : nullptr;
    if (outgoing) {
        outgoing->SetName("Outgoing");
        // Kept so that EndCrossFade can destroy the copy later.
        _outgoing = outgoing;
    }
    if (fade == BookProgressCard::CrossFade::Completed) {
        ShowCompleted();
    } else {
        ShowChapter(to.first, to.second);
    }
    // For a next chapter this is the same in-progress object that was copied, now with the new bar
    // in it.
    Engine::GameObject* view =
        (fade == BookProgressCard::CrossFade::Completed ? _completed : _inProgress).Get();
    auto* incoming = view ? view->GetComponent<Engine::CanvasGroup>() : nullptr;
    if (auto* group = outgoing ? outgoing->GetComponent<Engine::CanvasGroup>() : nullptr) {
        group->SetAlpha(1);
        Tweens::Alpha(group, 0, 0.3f).SetEase(Curve()).SetLink(outgoing);
    }
    if (incoming) {
        // Set at once, since the tween starts only after its delay; otherwise the new view would
        // be fully visible for the first 0.2 s.
        incoming->SetAlpha(0);
        Tweens::Alpha(incoming, 1, 0.3f).SetDelay(0.2f).SetEase(Curve()).SetLink(incoming->gameObject());
    }
}

// Removes the copy and sets both views back to full alpha, so that neither stays transparent the
// next time it is shown.
void BookWinScreenCard::EndCrossFade() {
    if (Engine::GameObject* outgoing = _outgoing.Get()) {
        Engine::Object::Destroy(outgoing);
    }
    _outgoing = Engine::Handle<Engine::GameObject>();
    for (const auto& view : {_inProgress, _completed}) {
        if (auto* group = view ? view->GetComponent<Engine::CanvasGroup>() : nullptr) {
            group->SetAlpha(1);
        }
    }
}

// Moves the fills of the drawn bar without rebuilding it. `levels` may be a fraction: 2.5 of 5
// fills half of the bar, while the text drops the fraction and counts 2. Without a bar, or with a
// maximum of 0, it does nothing, which also avoids a division by zero.
void BookWinScreenCard::ShowFill(float levels) {
    if (!_shownBar || _shownBar->MaxValue == 0) {
        return;
    }
    const auto fills =
        BookProgressCard::BarFills(_shownBar->Shares, levels / static_cast<float>(_shownBar->MaxValue));
    for (std::size_t i = 0; i < fills.size() && i < _segmentFills.size(); ++i) {
        Span(*_segmentFills[i], 0, fills[i], 0, 1);
    }
    if (Engine::TextComponent* text = _progressText.Get(); text && _data) {
        text->SetText(BookProgressCard::ProgressText(_data->ProgressMask, static_cast<std::uint32_t>(levels),
                                                     _shownBar->MaxValue));
    }
}

// Hides the resting gift and notes it as gone. An index beyond the drawn gifts is ignored.
void BookWinScreenCard::HideGift(std::size_t gift) {
    if (gift < _gifts.size()) {
        _gifts[gift]->SetActive(false);
        _giftsShown[gift] = false;
    }
}

// The button belongs to the card around this content, so it is looked up through the parents. Null
// means there is none, and the gift then lands without it.
Engine::RectTransform* BookWinScreenCard::ButtonRect() const {
    const auto* card = GetComponentInParent<VaneUI::Widgets::VaneBaseWidgetController>();
    const VaneUI::Widgets::VaneWidgetButton* button = card ? card->Button.Get() : nullptr;
    return button ? button->ButtonRect.Get() : nullptr;
}

// Adds the flight of one gift to the sequence: up to the card's middle in 0.5 s, a squash and the
// burst, a short rest, then down to the button. On its own it takes 1.05 s up to the landing and
// 0.4 s for it, or 0.75 s when the button's pulse runs on.
void BookWinScreenCard::AppendGiftFlight(Engine::Sequence& s, std::size_t gift) {
    Engine::RectTransform* root = _rt.Get();
    Engine::RectTransform* middle = _giftBoxAnimationTarget.Get();
    // A gift that is not resting on the bar, or a card without its parts, gets no flight; the step
    // then only makes sure the gift is hidden.
    if (gift >= _gifts.size() || !root || !middle || !_giftsShown[gift]) {
        s.AppendCallback([this, gift] { HideGift(gift); });
        return;
    }
    // The flying gift is a copy of the resting one over the whole card, in
    // the card's space, drawn above the cards around it.
    Engine::GameObject* resting = _gifts[gift];
    Engine::GameObject* copy = Engine::Object::Instantiate(resting, root->transform());
    copy->SetName("FlyingGift");
    copy->SetActive(false);
    // The copy counts as a part of the bar, so ClearBar destroys it; the end of the flight only
    // hides it.
    _barParts.push_back(copy);
    Engine::RectTransform* box = copy->rectTransform();
    box->SetAnchorMin({0.5f, 0.5f});
    box->SetAnchorMax({0.5f, 0.5f});
    // The copy is anchored to a point, so it takes its size from the resting gift's actual
    // rectangle.
    box->SetSizeDelta(resting->rectTransform()->rect().size());
    const Engine::Vector3 from = resting->transform()->position();
    // The gift lives in the bar's space and the copy in the card's, so the position goes through
    // world space.
    box->SetLocalPosition(root->InverseTransformPoint(from));
    auto* canvas = copy->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    Engine::Canvas* above = root->GetComponentInParent<Engine::Canvas>();
    // Two above the surrounding canvas, or 2 when there is none.
    canvas->SetSortingOrder((above ? above->renderOrder() : 0) + 2);
    std::vector<Engine::Vector3> path{box->localPosition()};
    for (const Engine::Vector3& point : GiftFlightPath::Waypoints(from, middle->position())) {
        path.push_back(root->InverseTransformPoint(point));
    }
    const std::vector<Engine::Vector3> line = GiftFlightPath::Sample(path, 10);
    Engine::RectTransform* button = ButtonRect();
    // Without a button the gift comes down where its path ended, in the middle of the card.
    const Engine::Vector3 landing = button ? root->InverseTransformPoint(button->position()) : line.back();
    // Hiding the gift and showing the copy happen in one callback, so the two are not seen
    // together and no gap appears between them.
    s.AppendCallback([this, gift, copy, box] {
        HideGift(gift);
        copy->SetActive(true);
        _flying = box;
    });
    s.Append(Tweens::Value(0, 1, 0.5f,
                           [box, line](float t) { box->SetLocalPosition(GiftFlightPath::At(line, t)); }));
    // Joined to the path, so the gift grows to six times its size while it flies.
    s.Join(Tweens::LocalScale(box, 6, 0.5f));
    // The squash is wider and flatter than the scale of 6: a gift of 14 units goes from 84 by 84
    // to 105 by 73.5, and back in the tween after the burst.
    s.Append(Tweens::LocalScale(box, Engine::Vector3{7.5f, 5.25f, 6}, 0.2f));
    s.AppendCallback([burst = _giftBoxAnimationParticleSystem] {
        if (burst) {
            // Squares left from an earlier gift are cleared, so each arrival starts a full burst.
            burst->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            burst->Play();
        }
    });
    s.Append(Tweens::LocalScale(box, 6, 0.1f));
    s.AppendInterval(0.25f);
    // The landing's tweens overlap, so they are inserted from this common start and not appended
    // one after another.
    const float landingStart = s.Duration();
    // Writes one axis and keeps the other as it is now. The x and y tweens run together with
    // different easing, so each must leave the other's value alone.
    const auto coordinate = [box](int axis) {
        return [box, axis](float v) {
            Engine::Vector3 at = box->localPosition();
            at[axis] = v;
            box->SetLocalPosition(at);
        };
    };
    // The start is read through a function when the tween runs, since the box is still at the bar
    // while the sequence is built.
    s.Insert(landingStart,
             Tweens::Value([box] { return box->localPosition().x; }, coordinate(0), landing.x, 0.4f)
                 .SetEase(Engine::Ease::OutSine));
    s.Insert(landingStart,
             Tweens::Value([box] { return box->localPosition().y; }, coordinate(1), landing.y, 0.4f)
                 .SetEase(Engine::Ease::InBack));
    s.Insert(landingStart, Tweens::LocalScale(box, 1, 0.4f));
    if (auto* image = copy->GetComponent<Engine::Image>()) {
        // Fades over the second half of the landing, from 0.2 s to 0.4 s, so the gift is gone as
        // it reaches the button.
        s.Insert(landingStart + 0.2f, Tweens::Alpha(image, 0, 0.2f));
    }
    if (button) {
        s.Insert(landingStart + 0.15f, ButtonPulse(button));
    }
    // Placed at the end of the landing's 0.4 s; the button's pulse may still be running then.
    s.InsertCallback(landingStart + 0.4f, [this, copy] {
        copy->SetActive(false);
        _flying = Engine::Handle<Engine::RectTransform>();
    });
}

// Places a part by fractions of its parent's width and height. For right-to-left text the
// horizontal range is mirrored: 0.2 to 0.5 becomes 0.5 to 0.8. The ends swap, so the minimum stays
// the smaller one.
void BookWinScreenCard::Span(Engine::RectTransform& part, float from, float to, float bottom,
                             float top) const {
    const bool mirrored = _data && _data->RightToLeft;
    part.SetAnchorMin({mirrored ? 1 - to : from, bottom});
    part.SetAnchorMax({mirrored ? 1 - from : to, top});
}

// Destroys the drawn parts and forgets them. The lists of fills and gifts point at these same
// objects, so they are emptied together with `_barParts`. With `_shownBar` reset, ShowFill does
// nothing until a chapter is drawn again.
void BookWinScreenCard::ClearBar() {
    for (Engine::GameObject* part : _barParts) {
        Engine::Object::Destroy(part);
    }
    _barParts.clear();
    _segmentFills.clear();
    _giftsShown.clear();
    _gifts.clear();
    _shownBar.reset();
}

void BookWinScreenCard::ShowCompleted() {
    ClearBar();
    if (Engine::GameObject* part = _inProgress.Get()) {
        part->SetActive(false);
    }
    if (Engine::GameObject* part = _completed.Get()) {
        part->SetActive(true);
    }
    if (Engine::TextComponent* text = _completedText.Get(); text && _data) {
        text->SetText(_data->CompletedText);
    }
}

// Draws one chapter from nothing: the text, a track and fill for each segment, and the gifts
// between them. If the chapter or the track is not found, the view stays on with an empty bar.
void BookWinScreenCard::ShowChapter(std::int32_t chapter, std::int32_t levelInChapter) {
    if (Engine::GameObject* part = _completed.Get()) {
        part->SetActive(false);
    }
    if (Engine::GameObject* part = _inProgress.Get()) {
        part->SetActive(true);
    }
    ClearBar();
    BookStoryEvent* ev = Event();
    const SegmentBalance* segment = ev ? ev->Balance().Segment() : nullptr;
    const auto bar = segment ? BookProgressCard::Chapter(*segment, chapter) : std::nullopt;
    Engine::RectTransform* track = _bar.Get();
    if (!bar || !track) {
        return;
    }
    // A level below zero counts as 0, because the conversion to unsigned would make it a huge
    // number.
    const auto current = static_cast<std::uint32_t>(std::max(levelInChapter, 0));
    if (Engine::TextComponent* text = _progressText.Get()) {
        // `_data` needs no check here: a bar exists only if there was an event, and the event
        // comes from the data.
        text->SetText(BookProgressCard::ProgressText(_data->ProgressMask, current, bar->MaxValue));
        text->SetAlignment(_data->RightToLeft ? Engine::TextAlignmentOptions::Right
                                              : Engine::TextAlignmentOptions::Left);
    }
    const auto fills = BookProgressCard::BarFills(bar->Shares, static_cast<float>(current) /
                                                                   static_cast<float>(bar->MaxValue));
    // Segments lie end to end: shares of 0.4 and 0.6 give the ranges 0 to 0.4 and 0.4 to 1.
    float start = 0;
    for (std::size_t i = 0; i < bar->Segments.size(); ++i) {
        const float end = start + bar->Shares[i];
        const std::string name = "Segment" + std::to_string(i);
        Engine::GameObject* segmentNode =
            Node(name.c_str(), track->transform(), {start, 0}, {end, 1}, {-2, 0});
        // Sets the anchors again, because Node places them from left to right and does not know
        // about mirroring.
        Span(*segmentNode->rectTransform(), start, end, 0, 1);
        Fill(segmentNode, Track);
        // The fill is a child of its segment, so its fraction refers to that segment and not to
        // the whole bar.
        Engine::GameObject* fill = Node("Fill", segmentNode->transform(), {0, 0}, {fills[i], 1});
        Span(*fill->rectTransform(), 0, fills[i], 0, 1);
        Fill(fill, Blue);
        _barParts.push_back(segmentNode);
        _segmentFills.push_back(fill->rectTransform());
        start = end;
    }
    _giftsShown = BookProgressCard::RestingGifts(*bar, current);
    for (std::size_t i = 0; i < bar->Separators.size(); ++i) {
        // A gift stands at its level's share of the chapter: level 3 of 10 puts it at 0.3 of the
        // bar.
        const float x = static_cast<float>(bar->Separators[i]) / static_cast<float>(bar->MaxValue);
        const std::string name = "Gift" + std::to_string(i);
        Engine::GameObject* gift = Node(name.c_str(), track->transform(), {x, 0.5f}, {x, 0.5f}, {14, 14});
        Span(*gift->rectTransform(), x, x, 0.5f, 0.5f);
        Fill(gift, Gold);
        // Gifts already passed are made too, but inactive, so that a gift's index stays equal to
        // its separator's index in the animation steps.
        gift->SetActive(_giftsShown[i]);
        _barParts.push_back(gift);
        _gifts.push_back(gift);
    }
    // Set last, once all parts exist, because ShowFill and LaunchAnimation take it as the sign
    // that a bar is drawn.
    _shownBar = bar;
}

} // namespace Corvane::Tallyrun::Events::BookStory
