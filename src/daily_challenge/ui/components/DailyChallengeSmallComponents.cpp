/*
 * Small behaviours for the calendar's screens that animate, tint, draw or size the object they sit
 * on, driven by the engine's lifecycle calls. They stand alone, except that
 * DailyThemedMeshEffectColor passes theme colours to DailyChallengeCircleMeshEffect, which uses
 * them at its next mesh rebuild. Tweens and the theme subscription are held in members and
 * released on destruction. The DescribeCopy functions list the configured fields and leave such
 * running state out.
 */
#include "daily_challenge/ui/components/DailyChallengeSmallComponents.h"

#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace T = Engine::Tweens;

void DailyChallengeMovingObject::DescribeCopy(Engine::CopyDescription<DailyChallengeMovingObject>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&DailyChallengeMovingObject::_delay)
        .Field(&DailyChallengeMovingObject::_time)
        .Field(&DailyChallengeMovingObject::_offset)
        .Field(&DailyChallengeMovingObject::_curve);
}

// Takes the laid-out position as the end of the move. With a rest y of 100 and an offset of -50,
// the object is put at 50 and travels back to 100.
void DailyChallengeMovingObject::Start() {
    Engine::RectTransform* rect = rectTransform();
    const float y = rect->anchoredPosition().y;
    // The shift is applied at once and not by the tween, so the object already waits at its offset
    // during the delay.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y + _offset});
    // The tween ignores the time scale, so it also runs while game time is slowed or stopped.
    _tween = T::AnchoredPositionY(rect, y, _time)
                 .SetEase(_curve)
                 .SetDelay(_delay)
                 .SetIgnoreTimeScale()
                 .SetLink(gameObject());
}

void DailyChallengeMovingObject::OnDisable() {
    if (_tween && _tween->IsActive()) {
        _tween->Pause();
    }
}

void DailyChallengeMovingObject::OnDestroy() {
    if (_tween && _tween->IsActive()) {
        _tween->Kill(true);
    }
    _tween.reset();
}

void DailyChallengeRotatingScript::DescribeCopy(Engine::CopyDescription<DailyChallengeRotatingScript>& d) {
    d.Base<Engine::Behaviour>().Field(&DailyChallengeRotatingScript::_degreePerSecond);
}

// A tween paused by OnDisable is resumed, so the rotation goes on from its angle. Starting another
// beside it would add a second rotation on top.
void DailyChallengeRotatingScript::OnEnable() {
    if (_tween && _tween->IsActive()) {
        _tween->Play();
        return;
    }
    // Each one-second loop adds the same angle to the last: at 90 degrees per second the ends are
    // 90, 180, 270 and on. Linear easing keeps the speed even across the loop boundaries.
    _tween = T::LocalRotationZ(transform(), _degreePerSecond, 1, Engine::RotateMode::MultiTurn)
                 .SetRelative()
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Incremental)
                 .SetLink(gameObject());
}

void DailyChallengeRotatingScript::OnDisable() {
    if (_tween && _tween->IsActive()) {
        _tween->Pause();
    }
}

void DailyChallengeRotatingScript::OnDestroy() {
    if (_tween && _tween->IsActive()) {
        _tween->Kill();
    }
    _tween.reset();
}

void DailyThemedGradient::DescribeCopy(Engine::CopyDescription<DailyThemedGradient>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&DailyThemedGradient::_uiGradient)
        .Field(&DailyThemedGradient::_key1)
        .Field(&DailyThemedGradient::_key2);
}

void DailyThemedGradient::Awake() {
    Init();
}

// Runs its body once, whether Awake or an earlier Apply gets here first, so there is a single
// theme subscription.
void DailyThemedGradient::Init() {
    if (_isInited) {
        return;
    }
    // Raised before Apply is called, because Apply calls Init while the flag is down and the two
    // would recurse without end.
    _isInited = true;
    SelectItem();
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { Apply(); });
    Apply();
}

// An assigned gradient wins, then one on this object, then one among the children.
void DailyThemedGradient::SelectItem() {
    if (_uiGradient.Get()) {
        return;
    }
    if (auto* own = GetComponent<UiElements::UIGradient>()) {
        _uiGradient = own;
    } else {
        _uiGradient = GetComponentInChildren<UiElements::UIGradient>(true);
    }
}

void DailyThemedGradient::Apply() {
    if (!_isInited) {
        Init();
        return;
    }
    UiElements::UIGradient* gradient = _uiGradient.Get();
    // Both keys must have a colour in the theme. If either is missing, the gradient keeps its
    // present pair rather than mixing two themes.
    const auto first = Localization::ThemeManager::GetColorStatic(_key1);
    const auto second = Localization::ThemeManager::GetColorStatic(_key2);
    // The colours show at the graphic's next rebuild.
    if (gradient && first && second) {
        gradient->SetColors(*first, *second);
    }
}

void DailyThemedGradient::OnDestroy() {
    // The subscribed lambda holds a bare `this`, so the subscription must not outlive the object.
    _themeChanged.Reset();
}

void DailyChallengeCircleMeshEffect::DescribeCopy(
    Engine::CopyDescription<DailyChallengeCircleMeshEffect>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&DailyChallengeCircleMeshEffect::TopColor)
        .Field(&DailyChallengeCircleMeshEffect::BottomColor)
        .Field(&DailyChallengeCircleMeshEffect::PointsCount)
        .Field(&DailyChallengeCircleMeshEffect::VerticalMaximum);
}

// Changed colours or point counts have no visible effect until the mesh is rebuilt, and this asks
// the graphic for that. Without a graphic on the object it does nothing.
void DailyChallengeCircleMeshEffect::SetVerticesDirty() {
    if (Engine::Graphic* graphic = GetComponent<Engine::Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

// Replaces the graphic's mesh with a circle built for the current rectangle.
void DailyChallengeCircleMeshEffect::ModifyMesh(Engine::VertexHelper& vh) {
    const DailyChallengeUiUtils::CircleMesh mesh = DailyChallengeUiUtils::BuildCircleMesh(
        rectTransform()->rect(), PointsCount, VerticalMaximum, TopColor, BottomColor);
    // With nothing to draw, the function leaves before the clear, so the graphic's own mesh stays.
    if (mesh.Vertices.empty()) {
        return;
    }
    vh.Clear();
    for (const auto& vertex : mesh.Vertices) {
        vh.AddVert({vertex.Position.x, vertex.Position.y, 0}, vertex.Color, {0, 0});
    }
    // The quads index into the circle's vertices, which match the helper's numbering only because
    // it was cleared first. Each quad is split along its 0-2 diagonal, with both triangles wound
    // the same way.
    for (const auto& quad : mesh.Quads) {
        vh.AddTriangle(quad[0], quad[1], quad[2]);
        vh.AddTriangle(quad[2], quad[3], quad[0]);
    }
}

void DailyThemedMeshEffectColor::DescribeCopy(Engine::CopyDescription<DailyThemedMeshEffectColor>& d) {
    d.Base<Localization::ThemedComponent>()
        .Reference(&DailyThemedMeshEffectColor::MeshEffect)
        .Field(&DailyThemedMeshEffectColor::ColorKeyTop)
        .Field(&DailyThemedMeshEffectColor::ColorKeyBottom);
}

void DailyThemedMeshEffectColor::OnInitialize() {
    // A reference set beforehand is kept; the search on the same object is only the fallback.
    if (!MeshEffect.Get()) {
        MeshEffect = GetComponent<DailyChallengeCircleMeshEffect>();
    }
}

void DailyThemedMeshEffectColor::OnApply() {
    DailyChallengeCircleMeshEffect* effect = MeshEffect.Get();
    const auto top = Localization::ThemeManager::GetColorStatic(ColorKeyTop);
    const auto bottom = Localization::ThemeManager::GetColorStatic(ColorKeyBottom);
    // The two colours change together or not at all, and the rebuild is requested after both are
    // written.
    if (effect && top && bottom) {
        effect->TopColor = *top;
        effect->BottomColor = *bottom;
        effect->SetVerticesDirty();
    }
}

void DailyChallengeRectDuplication::DescribeCopy(Engine::CopyDescription<DailyChallengeRectDuplication>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&DailyChallengeRectDuplication::_currentRect)
        .Reference(&DailyChallengeRectDuplication::_targetRect);
}

void DailyChallengeRectDuplication::Start() {
    Copy();
}

void DailyChallengeRectDuplication::OnRectTransformDimensionsChange() {
    Copy();
}

// Called at start and after each size change of this object. Without both rectangles it does
// nothing.
void DailyChallengeRectDuplication::Copy() {
    const Engine::RectTransform* from = _currentRect.Get();
    Engine::RectTransform* to = _targetRect.Get();
    if (!from || !to) {
        return;
    }
    // Pivot and anchors go first, because position and size delta are measured against them. All
    // these values are relative to the parent, so the rectangles coincide only when their parents
    // do.
    to->SetPivot(from->pivot());
    to->SetAnchorMin(from->anchorMin());
    to->SetAnchorMax(from->anchorMax());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetSizeDelta(from->sizeDelta());
}

void DailyChallengeResolutionDependedObject::DescribeCopy(
    Engine::CopyDescription<DailyChallengeResolutionDependedObject>& d) {
    d.Base<Engine::Behaviour>();
}

// Cancels the canvas scale in the object's height: 200 at a scale of 1.25 becomes 160. It starts
// from the current height, so running it twice would divide twice. Without a scaler the factor is
// 1 and the height stays.
void DailyChallengeResolutionDependedObject::Start() {
    const auto* scaler = GetComponentInParent<Engine::CanvasScaler>();
    const float scale = scaler ? Utils::ScreenUtils::GetScaleForExpandMode(*scaler) : 1;
    // A scale of zero or below cannot be divided out, so the height is left alone.
    if (scale <= 0) {
        return;
    }
    Engine::RectTransform* rect = rectTransform();
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, rect->rect().height / scale);
}

} // namespace Corvane::Tallyrun::DailyChallenge
