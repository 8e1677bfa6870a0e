// The book screen's page buttons: they slide in and out as the first or
// last page is reached, and dip towards the book when pressed (with the
// pressed colour for a moment when a swipe turned the page).
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"
#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

namespace Tweens = Engine::Tweens;

std::shared_ptr<const Engine::EaseCurve> Curve(float x1, float y1, float x2, float y2) {
    return std::make_shared<const Engine::EaseCurve>(UiElements::AnimationUtils::CreateCurve(x1, y1, x2, y2));
}
std::shared_ptr<const Engine::EaseCurve> PositionCurveMobile() {
    return Curve(0.64f, 0.04f, 0.35f, 1.2f);
}
std::shared_ptr<const Engine::EaseCurve> PositionCurveTablet() {
    return Curve(1, 1, 0.27f, 1.43f);
}
std::shared_ptr<const Engine::EaseCurve> FadeCurve() {
    return Curve(0.25f, 0.1f, 0.25f, 1);
}

// Adds the group on first use, so callers need no null check; later calls find the same one, with
// the alpha left by the last animation.
Engine::CanvasGroup* GroupOf(Engine::Button& button) {
    auto* group = button.gameObject()->GetComponent<Engine::CanvasGroup>();
    return group ? group : button.gameObject()->AddComponent<Engine::CanvasGroup>();
}

// A move of the button from `from` to `to` (anchored positions).
Engine::Tween Slide(Engine::RectTransform* rt, Engine::Vector2 from, Engine::Vector2 to, float seconds,
                    std::shared_ptr<const Engine::EaseCurve> curve) {
    // The tween runs a bare 0 to 1 factor and the setter mixes both axes from it. The factor is
    // not clamped: 1.1 on a move from 0 to 20 gives 22, a little past the target. The raw
    // transform must outlive the tween.
    return Tweens::Value(
               0, 1, seconds,
               [rt, from, to](float t) {
                   rt->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
               })
        .SetEase(std::move(curve));
}

} // namespace

// The place is read once and then kept, because a position read during a slide or a press would be
// off the resting one. ConfigureLayout reads it anew after each layout update.
Engine::Vector2 EventsBookStoryScreenController::PageButtonRest(bool previous) {
    auto& rest = previous ? _prevButtonRest : _nextButtonRest;
    if (!rest) {
        const Engine::Button* button = (previous ? _prevPageButton : _nextPageButton).Get();
        rest = button ? button->gameObject()->rectTransform()->anchoredPosition() : Engine::Vector2{0, 0};
    }
    return *rest;
}

// Builds the slide but moves nothing yet: the positions are fixed now, while activation and alpha
// wait in callbacks until the sequence plays. A missing button gives an empty sequence.
Engine::Sequence EventsBookStoryScreenController::CreatePageButtonAnimation(bool previous, bool show) {
    Engine::Sequence sequence = Tweens::NewSequence();
    Engine::Button* button = (previous ? _prevPageButton : _nextPageButton).Get();
    if (!button) {
        return sequence;
    }
    Engine::RectTransform* rt = button->gameObject()->rectTransform();
    const Engine::Vector2 rest = PageButtonRest(previous);
    const bool tablet = Utils::ScreenUtils::IsTablet();
    // The previous button leaves and comes at the left, the next at the right.
    const float side = (previous ? -1.0f : 1.0f) * (tablet ? 20.0f : 147.0f);
    // With a rest x of 100, the previous button on a phone goes to -47 and the next to 247; on a
    // tablet they go to 80 and 120.
    const Engine::Vector2 away{rest.x + side, rest.y};
    const auto curve = tablet ? PositionCurveTablet() : PositionCurveMobile();
    Engine::GameObject* object = button->gameObject();
    Engine::CanvasGroup* group = GroupOf(*button);
    if (show) {
        // The button must be active, at its far place and at its starting alpha before the slide
        // begins. The short tablet slide fades in from 0; the long phone one stays opaque.
        sequence.AppendCallback([object, group, rt, away, tablet] {
            object->SetActive(true);
            rt->SetAnchoredPosition(away);
            group->SetAlpha(tablet ? 0.0f : 1.0f);
        });
        sequence.Append(Slide(rt, away, rest, 0.3f, curve));
        if (tablet) {
            sequence.Join(Tweens::Alpha(group, 1, 0.3f).SetEase(FadeCurve()));
        }
        return sequence;
    }
    sequence.Append(Slide(rt, rest, away, 0.3f, curve));
    if (tablet) {
        sequence.Join(Tweens::Alpha(group, 0, 0.3f).SetEase(FadeCurve()));
    }
    // Place and alpha are put back once the button is hidden, because UpdatePageButtons only
    // switches it on and expects it ready at rest.
    sequence.AppendCallback([object, group, rt, rest] {
        object->SetActive(false);
        rt->SetAnchoredPosition(rest);
        group->SetAlpha(1);
    });
    return sequence;
}

Engine::Sequence EventsBookStoryScreenController::CreateUpdatePageButtons(std::int32_t pageIndex) {
    Engine::Sequence sequence = Tweens::NewSequence();
    const auto wanted = BookScreenModel::PageButtonsFor(_pagesData, pageIndex);
    for (const bool previous : {false, true}) {
        const Engine::Button* button = (previous ? _prevPageButton : _nextPageButton).Get();
        const bool want = previous ? wanted.Previous : wanted.Next;
        // activeSelf is the button's own flag, so a hidden parent is not mistaken for a change. A
        // button already in the wanted state gets no animation.
        if (button && button->gameObject()->activeSelf() != want) {
            sequence.Join(CreatePageButtonAnimation(previous, want));
        }
    }
    return sequence;
}

void EventsBookStoryScreenController::PlayPagePressAnimation(bool previous, bool bySwipe) {
    Engine::Button* button = (previous ? _prevPageButton : _nextPageButton).Get();
    if (!button || !button->gameObject()->activeInHierarchy()) {
        return;
    }
    _pressAnimation.Kill(true);
    Engine::Sequence sequence = Tweens::NewSequence();
    if (bySwipe) {
        // The page turned by a swipe shows its button pressed for a moment.
        Engine::Graphic* graphic = button->targetGraphic();
        const Engine::ColorBlock colors = button->colors();
        if (graphic) {
            sequence.AppendCallback(
                [graphic, colors] { graphic->CrossFadeColor(colors.pressedColor, 0.1f, false, true); });
            // The fade to the pressed colour takes 0.1 of these 0.2 seconds, so the colour holds
            // for the other 0.1 before it fades back.
            sequence.AppendInterval(0.2f);
            sequence.AppendCallback(
                [graphic, colors] { graphic->CrossFadeColor(colors.normalColor, 0.1f, false, true); });
        }
    }
    if (!Utils::ScreenUtils::IsTablet()) {
        // Towards the book and back.
        Engine::RectTransform* rt = button->gameObject()->rectTransform();
        const Engine::Vector2 rest = PageButtonRest(previous);
        // Opposite in sign to the slide out: from a rest x of 100 the previous button dips to 120
        // and the next to 80.
        const Engine::Vector2 dip{rest.x + (previous ? 20.0f : -20.0f), rest.y};
        Engine::Sequence press = Tweens::NewSequence();
        press.Append(Slide(rt, rest, dip, 0.2f, PositionCurveMobile()));
        press.Append(Slide(rt, dip, rest, 0.2f, PositionCurveMobile()));
        // Inserted at 0, the dip starts together with the colour change; appended, it would wait
        // for the interval to end.
        sequence.Insert(0, press);
    }
    sequence.SetLink(gameObject());
    _pressAnimation = sequence;
}

} // namespace Corvane::Tallyrun::Events::BookStory
