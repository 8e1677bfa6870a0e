/*
 * Places a hint bubble and its arrow beside a target and keeps them there while the bubble is
 * shown. Show measures the parts, applies style, size and text, then takes the target's centre
 * through ChoosePosition, LayOut and Offset before it starts the animation. With a target, Track
 * then moves the popover each frame by that offset plus the animation's PosDelta; without one the
 * offset is applied once. The parameters of the last show stay in _showParams, from which
 * OnViewChange reopens an open hint on the popover of a new view.
 */
#include "game_ui/window/components/Popover.h"

#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"

namespace Corvane::Tallyrun::GameUi {

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using P = Popover::ArrowPositionType;

namespace {

constexpr float SingleLineMargin = 8;

// True when the masks share at least one bit, so a single position can be tested against a group
// and a group against the allowed mask.
bool Has(std::int32_t mask, std::int32_t bits) {
    return (mask & bits) != 0;
}

Vector3 Centre(const RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

struct Layout {
    Vector2 Anchor;
    Vector2 Pivot;
    Vector2 Position;
    float ArrowScaleY;
    float ArrowRotation;
};

} // namespace

void Popover::DescribeCopy(Engine::CopyDescription<Popover>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&Popover::_animation)
        .Reference(&Popover::_text)
        .Reference(&Popover::_bounds)
        .Reference(&Popover::_arrow)
        .Reference(&Popover::_banner)
        .Reference(&Popover::_fitter)
        .Reference(&Popover::_backgrounds)
        .Reference(&Popover::_label)
        .Field(&Popover::_backgroundDark)
        .Field(&Popover::_backgroundLight)
        .Field(&Popover::_textDark)
        .Field(&Popover::_textLight);
}

// Tries the positions from the lowest bit up and returns the first allowed one that fits. Only the
// width is tested, so a Top position is reached only when its Bottom twin is not allowed. With a
// 220 wide bubble, bounds -200 to 200 and m = 0, BottomLeft fails as 0 + 210 + 10 is not below
// 200, while BottomMiddle spans -120 to 120 and is returned.
std::int32_t Popover::ChoosePosition(float m, float left, float right, std::int32_t allowed) const {
    const float b = _bannerWidth;
    const float w = _arrowWidth;
    const float h = _arrowHeight;
    const float pad = _ArrowExtraPadding;
    const float min = _MinBannerPadding;
    for (std::int32_t position = P::BottomLeft; position <= P::RightBottom; position <<= 1) {
        if (!Has(allowed, position)) {
            continue;
        }
        bool fits = false;
        if (position == P::BottomLeft || position == P::TopLeft) {
            // Near the left edge a corner position gives way to the Left ones: with everything
            // allowed, left = -200, m = -180 and a 16 wide arrow, -180 - 8 - 10 - 10 = -208 is
            // outside, so the search goes on to LeftTop. A mask without Left positions waives this
            // test.
            fits = m + (b - pad) + min < right && (m - w / 2 - pad - min > left || !Has(allowed, P::Left));
        } else if (position == P::BottomMiddle || position == P::TopMiddle) {
            fits = m - b / 2 - min > left && m + b / 2 + min < right;
        } else if (position == P::BottomRight || position == P::TopRight) {
            fits = m - (b - pad) - min > left && (m + w / 2 + pad + min < right || !Has(allowed, P::Right));
        } else if (Has(P::Left, position)) {
            fits = m + b + min + h < right;
        } else {
            fits = m - b - min - h > left;
        }
        if (fits) {
            return position;
        }
    }
    return P::BottomLeft;
}

void Popover::LayOut(std::int32_t position) {
    _laidOut = position;
    const float w = _arrowWidth;
    const float h = _arrowHeight;
    const float along = w / 2 + _ArrowExtraPadding;
    Layout l{{0.5f, 0}, {0.5f, 0}, {0, 0}, -1, 0};
    // The side: top, bottom, left, right, in that order of precedence.
    const bool top = Has(position, P::Top);
    const bool bottom = !top && Has(position, P::Bottom);
    const bool leftSide = !top && !bottom && Has(position, P::Left);
    const bool rightSide = !top && !bottom && !leftSide && Has(position, P::Right);
    if (top || bottom) {
        const float y = top ? 1.0f : 0.0f;
        l.Anchor = {0.5f, y};
        l.ArrowScaleY = top ? 1.0f : -1.0f;
        l.Position.y = top ? -h : h;
        // Along the side: left ends, middles, right ends.
        if (Has(position, P::BottomLeft | P::TopLeft)) {
            l.Pivot = {0, y};
            l.Position.x = -along;
        } else if (Has(position, P::Middle)) {
            l.Pivot = {0.5f, y};
        } else {
            l.Pivot = {1, y};
            l.Position.x = along;
        }
    } else if (leftSide || rightSide) {
        const float x = leftSide ? 0.0f : 1.0f;
        // ArrowScaleY is still -1 here, so these angles turn the flipped arrow; a change of that
        // default would need them swapped.
        l.ArrowRotation = leftSide ? -90.0f : 90.0f;
        l.Position.x = leftSide ? h : -h;
        // Lower ends, middles, upper ends.
        if (Has(position, P::LeftBottom | P::RightBottom)) {
            l.Anchor = l.Pivot = {x, 0};
            l.Position.y = -along;
        } else if (Has(position, P::LeftMiddle | P::RightMiddle)) {
            l.Anchor = l.Pivot = {x, 0.5f};
        } else {
            l.Anchor = l.Pivot = {x, 1};
            l.Position.y = along;
        }
    }
    _banner->SetAnchorMin(l.Anchor);
    _banner->SetAnchorMax(l.Anchor);
    _banner->SetPivot(l.Pivot);
    _banner->SetAnchoredPosition(l.Position);
    if (_arrow) {
        _arrow->SetLocalScale({1, l.ArrowScaleY, 1});
        _arrow->SetLocalEulerAngles({0, 0, l.ArrowRotation});
    }
}

// Signs the offsets by side, so that a positive VerticalOffset moves the bubble away from the
// target: 12 gives +12 with the arrow at the bottom and -12 with it at the top. HorizontalOffset
// changes sign only for the Right positions.
Vector2 Popover::Offset(std::int32_t position, const Params& par) const {
    const float horizontal = par.HorizontalOffset.value_or(0);
    const float vertical = par.VerticalOffset.value_or(0);
    if (Has(position, P::Bottom)) {
        return {horizontal, vertical};
    }
    if (Has(position, P::Top)) {
        return {horizontal, -vertical};
    }
    if (Has(position, P::Left)) {
        return {horizontal, vertical};
    }
    if (Has(position, P::Right)) {
        return {-horizontal, vertical};
    }
    return {};
}

void Popover::Show(Params par) {
    // _rect doubles as the mark of the first show, so these sizes are read once. Taking
    // _ArrowStepInto off the height makes the bubble overlap the arrow by 0.75.
    if (!_rect) {
        _arrowWidth = _arrow ? _arrow->rect().width : 0;
        _arrowHeight = _arrow ? _arrow->rect().height - _ArrowStepInto : 0;
        _bannerWidth = _banner->rect().width;
        _rect = gameObject()->rectTransform();
    }
    const bool dark = par.PopoverStyle == Style::Dark;
    for (const auto& handle : _backgrounds) {
        if (Engine::Graphic* background = handle.Get()) {
            background->SetColor(dark ? _backgroundDark : _backgroundLight);
        }
    }
    if (_label) {
        _label->SetColor(dark ? _textDark : _textLight);
    }
    // Read before the fitter can change it, so that RevertWidthNextFrame can restore it.
    const float notedWidth = _banner->sizeDelta().x;
    if (_fitter) {
        if (par.Resizing == ResizingType::FixedWidth) {
            _fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::Unconstrained);
        } else {
            _fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
            if (gameObject()->activeInHierarchy() && par.ScreenBounds) {
                StartCoroutine(RevertWidthNextFrame(notedWidth, par.ScreenBounds));
            }
        }
    }
    _showParams = par;
    if (par.SizeExample) {
        _banner->SetSizeDelta(par.SizeExample->sizeDelta());
        _bannerWidth = _banner->rect().width;
    }
    RectTransform* target = par.Target ? par.Target() : nullptr;
    if (_text && par.LocalizationKey && !par.LocalizationKey->empty()) {
        _text->SetKeyProperty(*par.LocalizationKey);
    }
    RectTransform* bounds = _bounds ? _bounds : par.ScreenBounds;
    std::int32_t position = par.AllowedPositions;
    if (bounds) {
        // An overlay canvas: world points are screen points.
        const Vector3 centre = Centre(target ? target : _rect);
        const float m = bounds->InverseTransformPoint(centre).x;
        const Engine::Rect local = bounds->rect();
        position = ChoosePosition(m, local.xMin(), local.xMax(), par.AllowedPositions);
    }
    LayOut(position);
    const Vector2 offset = Offset(position, par);
    _animation->Show(par.Immediately, par.FramesToIgnoreTouches, par.OnUserHide, par.AnimationKind,
                     par.AnimationKindHide, par.HideAfterSeconds);
    // An earlier Track would go on with its old target and offset and compete with the new one for
    // the position.
    if (_tracking) {
        StopCoroutine(_tracking);
        _tracking = {};
    }
    if (!target) {
        // Nothing to follow: the popover keeps its place, moved by the offset once.
        _rect->SetAnchoredPosition(_rect->anchoredPosition() + offset);
        return;
    }
    if (gameObject()->activeInHierarchy()) {
        _tracking = StartCoroutine(Track(target, offset));
    }
}

// The target is held through a Handle because it may be destroyed between frames; a null Get then
// ends the loop.
Engine::Routine Popover::Track(Engine::Handle<RectTransform> target, Vector2 offset) {
    while (true) {
        RectTransform* followed = target.Get();
        if (!gameObject()->activeInHierarchy() || !followed || !_animation->TrackPosition()) {
            _tracking = {};
            co_return;
        }
        // Starts afresh from the target's centre each frame, so the offset and PosDelta added next
        // do not pile up.
        _rect->SetPosition(Centre(followed));
        _rect->SetAnchoredPosition(_rect->anchoredPosition() + offset + _animation->PosDelta());
        co_yield nullptr;
    }
}

Engine::Routine Popover::RevertWidthNextFrame(float width, Engine::Handle<RectTransform> bounds) {
    co_yield nullptr;
    RectTransform* within = bounds.Get();
    if (!within) {
        co_return;
    }
    // The fitter's width of the text shown now, whether or not this frame's
    // layout has run yet.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_banner);
    const auto corners = _banner->GetWorldCorners();
    const float left = within->InverseTransformPoint(corners[0]).x;
    const float right = within->InverseTransformPoint(corners[2]).x;
    const Engine::Rect local = within->rect();
    // With bounds from -200 to 200 and a right edge at 195, the gap of 5 is under 8 and the noted
    // width returns.
    if (left - local.xMin() < SingleLineMargin || local.xMax() - right < SingleLineMargin) {
        if (_fitter) {
            // Switched off before the width is set, as a fitter still on PreferredSize would
            // override it at the next layout.
            _fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::Unconstrained);
        }
        Vector2 size = _banner->sizeDelta();
        size.x = width;
        _banner->SetSizeDelta(size);
    }
}

void Popover::OnViewChange(Popover* old) {
    if (!old || !old->_showParams || !old->_animation->IsActive()) {
        return;
    }
    // Copied before the hide, since hiding may disable the old popover and, with DestroyOnDisable,
    // destroy it.
    Params par = *old->_showParams;
    old->Hide(true);
    par.Immediately = true;
    // Run by the RoutineManager because this popover's own object may still be off, and the Handle
    // covers its destruction during the wait.
    Utils::RoutineManager::Instance()->StartCor(ShowLater(Engine::Handle<Popover>(this), std::move(par)));
}

Engine::Routine Popover::ShowLater(Engine::Handle<Popover> popover, Params par) {
    co_yield Engine::WaitForFrames{3};
    if (Popover* alive = popover.Get()) {
        alive->Show(std::move(par));
    }
}

void Popover::OnDisable() {
    if (_showParams && _showParams->DestroyOnDisable) {
        Engine::Object::Destroy(gameObject());
    }
}

} // namespace Corvane::Tallyrun::GameUi
