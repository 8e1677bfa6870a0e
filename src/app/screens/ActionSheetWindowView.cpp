/*
 * Animates a sheet panel in and out over a dimmed background, either from the bottom of the screen
 * or as a popover at a target. Init must run before the animations, since it sets the two
 * background colours and the easing curve they share. PlayShow hides the content, runs the
 * caller's show step, then places and tweens the panel. PlayHide tweens it away first and runs the
 * hide step and completion at the end. PlaceAtTarget serves both the popover's entry and the
 * delayed placement after an orientation change.
 */
#include "app/screens/ActionSheetWindowView.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun {

namespace {

// The popover starts this far below its place and rises part of the way.
constexpr float TabletEntryDrop = 16;
// For a place at y 200 the popover starts at 184 and comes to rest at 194. Hiding lowers it by the
// same rise, back to 184.
constexpr float TabletEntryRise = 10;
// An orientation change settles the layout over a few frames.
constexpr int OrientationSettleFrames = 3;

// Holds the view through a handle, because the view may be destroyed during the frames waited
// here. It is looked up again only after the last wait.
Engine::Routine PlaceAfterOrientation(Engine::Handle<ActionSheetWindowView> view) {
    for (int i = 0; i < OrientationSettleFrames; ++i) {
        co_yield Engine::WaitForEndOfFrame{};
    }
    ActionSheetWindowView* alive = view.Get();
    if (alive && alive->gameObject()->activeInHierarchy() && alive->TargetRect()) {
        alive->PlaceAtTarget();
    }
}

// The window system's hide step, then the caller's completion.
void FinishHide(const std::function<void()>& hideLogic, const std::function<void()>& onComplete) {
    // Either function may be empty, and calling an empty std::function throws, so each is tested
    // on its own.
    if (hideLogic) {
        hideLogic();
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace

// Lists the template parts only. The colours and curve come from Init, and the target from
// SetTargetRect.
void ActionSheetWindowView::DescribeCopy(Engine::CopyDescription<ActionSheetWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&ActionSheetWindowView::_continueButton)
        .Reference(&ActionSheetWindowView::_restartButton)
        .Reference(&ActionSheetWindowView::_cancelButton)
        .Reference(&ActionSheetWindowView::_cancelBackgroundButton)
        .Reference(&ActionSheetWindowView::_arrowTransform)
        .Reference(&ActionSheetWindowView::_startButtonText)
        .Reference(&ActionSheetWindowView::_content)
        .Reference(&ActionSheetWindowView::_contentCanvasGroup)
        .Reference(&ActionSheetWindowView::_back);
}

void ActionSheetWindowView::Setup(const Parts& parts) {
    _continueButton = parts.Continue;
    _restartButton = parts.Restart;
    _cancelButton = parts.Cancel;
    _cancelBackgroundButton = parts.CancelBackground;
    _arrowTransform = parts.Arrow;
    _startButtonText = parts.StartButtonText;
    _content = parts.Content;
    _contentCanvasGroup = parts.ContentCanvasGroup;
    _back = parts.Back;
}

void ActionSheetWindowView::SetTargetRect(Engine::RectTransform* target) {
    _targetRect = target;
}

void ActionSheetWindowView::Init() {
    AbstractWindowView::Init();
    if (Engine::Image* back = _back.Get()) {
        // The authored colour is the fully dimmed state. The start colour keeps its red, green and
        // blue with alpha 0, so the fade changes opacity and not tint.
        _endColor = back->color();
        _startColor = Engine::Color(_endColor.r, _endColor.g, _endColor.b, 0);
    }
    _curve = std::make_shared<const Engine::EaseCurve>(
        UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1));
}

// Decides between popover and bottom slide. A target destroyed between show and hide makes a
// tablet leave by the bottom slide.
bool ActionSheetWindowView::HasTabletTarget() const {
    return Utils::ScreenUtils::IsTablet() && TargetRect() != nullptr;
}

void ActionSheetWindowView::PlaceAtTarget() {
    Engine::RectTransform* target = TargetRect();
    Engine::RectTransform* content = _content.Get();
    if (!target || !content) {
        return;
    }
    // Bottom-left, top-left, top-right, bottom-right.
    const auto corners = target->GetWorldCorners();
    // Overlay corners serve directly as the panel's position: corners from (100, 50) to (300, 90)
    // give the centre (200, 70).
    if (IsOverlayCanvasTarget) {
        content->SetPosition(
            {(corners[0].x + corners[3].x) / 2, (corners[1].y + corners[0].y) / 2, corners[1].z});
        return;
    }
    Engine::Vector3 min{};
    Engine::Vector3 max{};
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        // Opposite corners are enough to find the centre. Viewport values are fractions of the
        // screen, so x of 0.2 and 0.4 on a screen 1000 wide gives 300.
        min = camera->WorldToViewportPoint(corners[0]);
        max = camera->WorldToViewportPoint(corners[2]);
    }
    content->SetPosition({(min.x + max.x) / 2 * static_cast<float>(Engine::Screen::width()),
                          (min.y + max.y) / 2 * static_cast<float>(Engine::Screen::height()), 0});
}

void ActionSheetWindowView::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    Engine::RectTransform* content = _content.Get();
    Engine::CanvasGroup* group = _contentCanvasGroup.Get();
    Engine::Image* back = _back.Get();
    // The transparent state is set before the show step runs, so the panel and background don't
    // appear at full strength ahead of their tweens.
    if (back) {
        back->SetColor(_startColor);
    }
    if (group) {
        group->SetAlpha(0);
    }
    if (showLogic) {
        showLogic();
    }
    if (content) {
        if (HasTabletTarget()) {
            PlaceAtTarget();
            // PlaceAtTarget works in world space while the tween works on the anchored position,
            // so the result is read back after placing.
            Engine::Vector2 placed = content->anchoredPosition();
            content->SetAnchoredPosition({placed.x, placed.y - TabletEntryDrop});
            Engine::Tweens::AnchoredPositionY(content, placed.y - TabletEntryDrop + TabletEntryRise,
                                              AnimationDuration)
                .SetEase(_curve)
                .SetIgnoreTimeScale()
                .OnComplete(std::move(onComplete));
            if (group) {
                Engine::Tweens::Alpha(group, 1, AnimationDuration).SetEase(_curve).SetIgnoreTimeScale();
            }
        } else {
            // Starts one panel height below the resting place: a panel 400 high moves from -400 to
            // 0.
            content->SetAnchoredPosition({0, -content->rect().height});
            Engine::Tweens::AnchoredPosition(content, {0, 0}, AnimationDuration)
                .SetEase(_curve)
                .SetIgnoreTimeScale()
                .OnComplete(std::move(onComplete));
            if (group) {
                // Undoes the alpha of 0 set above. This path shows the panel by movement alone,
                // with no fade.
                group->SetAlpha(1);
            }
        }
    } else if (onComplete) {
        // With no content there is no tween to report the end, so the caller is told at once.
        onComplete();
    }
    if (back) {
        Engine::Tweens::GraphicColor(back, _endColor, AnimationDuration).SetEase(_curve).SetIgnoreTimeScale();
    }
    if (_arrowTransform.Get() && TargetRect()) {
        PointArrow();
    }
}

// Needs a live arrow and a live target, which PlayShow checks before the call. The sign of the
// target's y picks the side for the anchor, flip, pivot and parent together, so these must stay in
// step.
void ActionSheetWindowView::PointArrow() {
    Engine::RectTransform* arrow = _arrowTransform.Get();
    Engine::RectTransform* content = _content.Get();
    const bool up = TargetRect()->position().y > 0;
    const Engine::Vector2 anchor{0.5f, up ? 1.0f : 0.0f};
    arrow->SetAnchorMin(anchor);
    arrow->SetAnchorMax(anchor);
    // A negative y scale mirrors the arrow, so one image serves both directions.
    arrow->SetLocalScale({1, up ? 1.0f : -1.0f, 1});
    if (content) {
        // A pivot outside 0 to 1 leaves a gap of a tenth of the height: at 1.1 a panel 200 high
        // has its top edge 20 below its position.
        content->SetPivot({0.5f, up ? 1.1f : -0.1f});
    }
    if (UI::VaneButton* owner = up ? _continueButton.Get() : _cancelButton.Get()) {
        arrow->SetParent(owner->transform(), false);
    }
}

void ActionSheetWindowView::PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) {
    if (Engine::Image* back = _back.Get()) {
        back->SetColor(_endColor);
        Engine::Tweens::GraphicColor(back, _startColor, AnimationDuration);
    }
    Engine::RectTransform* content = _content.Get();
    if (!content) {
        // The hide step must still run without content, or the window would never finish closing.
        FinishHide(hideLogic, onComplete);
        return;
    }
    // The hide step may destroy the panel, so the completion below checks this handle before
    // touching it.
    const Engine::Handle<Engine::RectTransform> panel(content);
    if (HasTabletTarget()) {
        Engine::Tweens::AnchoredPositionY(content, content->anchoredPosition().y - TabletEntryRise,
                                          AnimationDuration)
            .SetEase(_curve)
            .SetIgnoreTimeScale()
            .OnComplete([this, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
                FinishHide(hideLogic, onComplete);
                _targetRect = {};
            });
        if (Engine::CanvasGroup* group = _contentCanvasGroup.Get()) {
            Engine::Tweens::Alpha(group, 0, AnimationDuration).SetEase(_curve).SetIgnoreTimeScale();
        }
        return;
    }
    Engine::Tweens::AnchoredPosition(content, {0, -content->rect().height}, AnimationDuration)
        .SetEase(_curve)
        .SetIgnoreTimeScale()
        .OnComplete([panel, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
            FinishHide(hideLogic, onComplete);
            if (Engine::RectTransform* alive = panel.Get()) {
                // Returns the panel to its resting place once the hide step has run, not before,
                // so it doesn't jump back into view.
                alive->SetAnchoredPosition({0, 0});
            }
        });
}

void ActionSheetWindowView::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    // Placement waits for the layout to settle, and the coroutine checks activity again because
    // the window may close meanwhile.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(PlaceAfterOrientation(Engine::Handle<ActionSheetWindowView>(this)));
    }
}

void ActionSheetWindowView::OnUnsubscribe() {
    for (UI::VaneButton* button :
         {_continueButton.Get(), _restartButton.Get(), _cancelButton.Get(), _cancelBackgroundButton.Get()}) {
        if (button) {
            button->UnsubscribeAll();
        }
    }
}

} // namespace Corvane::Tallyrun
