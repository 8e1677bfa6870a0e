/*
 * Plays a burst whose colour, arrow group and rotation depend on the match type. Animate stops an
 * earlier run, turns and colours the overlay, ties it to the cell if one is given, hides the three
 * arrow groups, and then adds the background, the stars and one chosen arrow group to a new
 * sequence. The parts are held as handles and have to be in place before Animate. The background's
 * movement comes from CellViewMatchAnimationOverlay, so a change there alters both bursts.
 */
#include "game_ui/board/overlays/CellViewMatchAnimationOverlayNew.h"

#include "base/Exceptions.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/cells/DesignCurves.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlay.h"
#include "ui/helpers/Curves.h"

namespace Corvane::Tallyrun::GameUi {

void CellViewMatchAnimationOverlayNew::DescribeCopy(
    Engine::CopyDescription<CellViewMatchAnimationOverlayNew>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CellViewMatchAnimationOverlayNew::_background)
        .Reference(&CellViewMatchAnimationOverlayNew::_stars)
        .Reference(&CellViewMatchAnimationOverlayNew::_arrowsHorizontal)
        .Reference(&CellViewMatchAnimationOverlayNew::_arrowsDiagonal)
        .Reference(&CellViewMatchAnimationOverlayNew::_arrowsRowToRow)
        .Reference(&CellViewMatchAnimationOverlayNew::_coloredGraphics);
}

namespace T = Engine::Tweens;
using Gameplay::MatchType;

void CellViewMatchAnimationOverlayNew::SetParts(const Parts& parts) {
    // An empty ColoredGraphics passes, while a null entry in it is refused. Nothing is assigned
    // before the check, so a call that throws changes no part.
    if (!parts.Background || !parts.Stars || !parts.ArrowsHorizontal || !parts.ArrowsDiagonal ||
        !parts.ArrowsRowToRow ||
        std::ranges::find(parts.ColoredGraphics, nullptr) != parts.ColoredGraphics.end()) {
        throw Base::ArgumentNullException("parts",
                                          "The coloured match overlay needs its background and four groups.");
    }
    _background = parts.Background;
    _stars = parts.Stars;
    _arrowsHorizontal = parts.ArrowsHorizontal;
    _arrowsDiagonal = parts.ArrowsDiagonal;
    _arrowsRowToRow = parts.ArrowsRowToRow;
    _coloredGraphics.assign(parts.ColoredGraphics.begin(), parts.ColoredGraphics.end());
}

Engine::RectTransform* CellViewMatchAnimationOverlayNew::RectTransform() {
    return rectTransform();
}

Engine::Color CellViewMatchAnimationOverlayNew::GetMatchAnimationColor(MatchType matchType) {
    // None shares the magenta fallback with values outside the enumeration. As there is no default
    // label, a compiler that checks enum switches can warn when a new type has no colour here.
    switch (matchType) {
    case MatchType::RowToRow:
        return Engine::Color::FromBytes(135, 79, 235);
    case MatchType::Horizontal:
        return Engine::Color::FromBytes(46, 134, 237);
    case MatchType::Vertical:
        return Engine::Color::FromBytes(33, 189, 132);
    case MatchType::Diagonal:
        return Engine::Color::FromBytes(244, 130, 93);
    case MatchType::None:
        break;
    }
    return Engine::Color::FromBytes(255, 0, 255);
}

Engine::Color CellViewMatchAnimationOverlayNew::GetDefaultMatchAnimationColor() {
    return GetMatchAnimationColor(MatchType::Horizontal);
}

void CellViewMatchAnimationOverlayNew::InsertBackground(Engine::Sequence& seq, Engine::Image* background) {
    CellViewMatchAnimationOverlay::InsertBackground(seq, background);
}

void CellViewMatchAnimationOverlayNew::InsertParticles(Engine::Sequence& seq, Engine::CanvasGroup* group,
                                                       float scaleDelay, float scaleDuration,
                                                       std::shared_ptr<const Engine::EaseCurve> scaleCurve,
                                                       float fadeDelay, float fadeDuration) {
    Engine::RectTransform* rect = group->rectTransform();
    // Alpha goes back to 1 here, so Animate has to hide the arrow groups before this call, not
    // after it.
    group->SetAlpha(1);
    rect->SetLocalScale({0, 0, 1});
    rect->SetSizeDelta(_FromSize);
    // Scale and size grow together, so the drawn size is their product: at half progress 0.5 *
    // 18.5 = 9.25 of the final 37. The progress is not clamped, unlike in
    // CellViewMatchAnimationOverlay::InsertParticle.
    seq.Insert(scaleDelay, T::LocalScale(rect, 1, scaleDuration).SetEase(scaleCurve));
    seq.Insert(scaleDelay, T::SizeDelta(rect, _DefaultSize, scaleDuration).SetEase(scaleCurve));
    seq.Insert(fadeDelay, T::Alpha(group, 0, fadeDuration).SetEase(UI::Curves::Default()));
}

void CellViewMatchAnimationOverlayNew::Animate(
    MatchType matchType, const CellView* cellView, bool first,
    std::function<void(CellViewMatchAnimationOverlayNew*)> onComplete) {
    static const auto starsScaleCurve = DesignCurves::Make(0.34f, 1.56f, 0.64f, 1);
    static const auto arrowsScaleCurve = DesignCurves::Make(0.01f, 1.15f, 0.25f, 1);
    KillAnimations();
    _seq = T::NewSequence();
    _seq.SetLink(gameObject());
    Engine::RectTransform* rect = RectTransform();

    float angle = 0;
    // A vertical match uses the horizontal arrows turned by 90 degrees. For a row-to-row match the
    // overlays of the two cells are turned 180 degrees apart; `first` matters for that type alone.
    if (matchType == MatchType::Vertical) {
        angle = 90;
    } else if (matchType == MatchType::RowToRow) {
        angle = first ? 0 : 180;
    }
    rect->SetLocalEulerAngles({0, 0, angle});

    const Engine::Color color = GetMatchAnimationColor(matchType);
    for (const auto& graphic : _coloredGraphics) {
        if (Engine::Graphic* g = graphic.Get()) {
            g->SetColor(color);
        }
    }

    if (cellView) {
        rect->SetAsLastSibling();
        Engine::Handle<Engine::RectTransform> cell(cellView->RectTransform);
        const auto follow = [rect, cell] {
            // When the handle gives null, the burst stays at the last position it was given.
            if (Engine::RectTransform* c = cell.Get()) {
                rect->SetAnchoredPosition(c->anchoredPosition());
            }
        };
        // Placed once now, before the first update; otherwise a reused overlay would start where
        // it was last played.
        follow();
        _seq.OnUpdate(follow);
        const float ownWidth = rect->rect().width;
        // A cell 60 wide and an overlay 40 wide give 1.5 on both axes; the heights are not looked
        // at.
        const float scale = ownWidth > 0 ? cellView->RectTransform->rect().width / ownWidth : 1;
        rect->SetLocalScale({scale, scale, 1});
    }

    Engine::CanvasGroup* arrowGroups[] = {_arrowsHorizontal.Get(), _arrowsDiagonal.Get(),
                                          _arrowsRowToRow.Get()};
    // The last run may have shown another type's arrows and been stopped before they faded, so all
    // three groups go to 0 and InsertParticles brings one back.
    for (Engine::CanvasGroup* group : arrowGroups) {
        group->SetAlpha(0);
    }
    Engine::CanvasGroup* arrows = matchType == MatchType::RowToRow   ? _arrowsRowToRow.Get()
                                  : matchType == MatchType::Diagonal ? _arrowsDiagonal.Get()
                                                                     : _arrowsHorizontal.Get();

    InsertBackground(_seq, _background.Get());
    // The stars fade from 0.36 s to 0.66 s and the arrows from 0.5 s to 0.8 s, but both keep
    // scaling until 0.1 + 1 = 1.1 s, and that sets the time of OnComplete.
    InsertParticles(_seq, _stars.Get(), 0.1f, 1, starsScaleCurve,
                    CellViewMatchAnimationOverlay::_ParticleFadeDelay,
                    CellViewMatchAnimationOverlay::_ParticleFadeDuration);
    InsertParticles(_seq, arrows, 0.1f, 1, arrowsScaleCurve, _ParticlesFadeDelay, _ParticlesFadeDuration);
    _seq.OnComplete([this, onComplete = std::move(onComplete)] {
        // Emptied before the callback, which receives this overlay and may play it again; a later
        // reset would lose the new sequence.
        _seq = {};
        if (onComplete) {
            onComplete(this);
        }
    });
}

void CellViewMatchAnimationOverlayNew::KillAnimations() {
    Engine::Sequence seq = _seq;
    _seq = {};
    seq.Kill(false);
}

} // namespace Corvane::Tallyrun::GameUi
