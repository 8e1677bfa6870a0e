/*
 * Stretches, turns and places one image so that it joins two cell rectangles, fading it in and
 * then thinning it. Animate stores both ends and builds a sequence whose update callback runs
 * LayOut again, so the line keeps up with cells that move while it plays. Animate begins with
 * KillAnimations, so a line has one running sequence at a time.
 */
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/helpers/Curves.h"

#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::GameUi {

void CellViewMatchAnimationLine::DescribeCopy(Engine::CopyDescription<CellViewMatchAnimationLine>& d) {
    d.Base<Engine::Behaviour>().Reference(&CellViewMatchAnimationLine::_image);
}

namespace T = Engine::Tweens;

Engine::RectTransform* CellViewMatchAnimationLine::RectTransform() {
    if (!_rect) {
        _rect = rectTransform();
    }
    return _rect;
}

// For ends (0, 0) and (30, 40) the rectangle gets centre (15, 20), length 50 and an angle of about
// 53 degrees; its height is kept.
void CellViewMatchAnimationLine::LayOut() {
    Engine::RectTransform* rect = RectTransform();
    Engine::RectTransform* from = _from.Get();
    Engine::RectTransform* to = _to.Get();
    Engine::Vector2 start;
    Engine::Vector2 end;
    float angle = 0;
    if (from && to) {
        start = from->anchoredPosition();
        end = to->anchoredPosition();
        angle = std::atan2(end.y - start.y, end.x - start.x) * 180 / std::numbers::pi_v<float>;
    } else if (from) {
        start = from->anchoredPosition();
        const auto* parent = dynamic_cast<const Engine::RectTransform*>(rect->parent());
        // With `from` alone at (100, -20) and a parent 400 wide, the end is (400, -20): the line
        // stays level, so `angle` keeps its 0.
        end = {(parent ? parent->rect().width : 0) + _RowToRowExtend, start.y};
    } else if (to) {
        end = to->anchoredPosition();
        start = {-_RowToRowExtend, end.y};
    }
    const Engine::Vector2 d = end - start;
    rect->SetAnchoredPosition((start + end) * 0.5f);
    rect->SetSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), rect->sizeDelta().y});
    rect->SetLocalEulerAngles({0, 0, angle});
}

void CellViewMatchAnimationLine::Animate(Engine::RectTransform* from, Engine::RectTransform* to,
                                         Engine::Color color, std::function<void()> onComplete) {
    KillAnimations();
    _from = from;
    _to = to;
    color.a = 0;
    _image->SetColor(color);
    Engine::RectTransform* rect = RectTransform();
    rect->SetAsLastSibling();
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalEulerAngles({0, 0, 0});
    LayOut();
    _seq = T::NewSequence();
    _seq.SetLink(gameObject());
    _seq.Insert(0, T::Alpha(_image, 1, _FadeInTime).SetEase(UI::Curves::Default()));
    // The line thins through its y scale, down to 2 / 8 = 0.25 between 0.1 s and 0.4 s; x stays 1
    // because LayOut already puts the length into the size.
    _seq.Insert(_ScaleOutDelay,
                T::LocalScale(rect, Engine::Vector3{1, _ScaleTo / _ScaleFrom, 1}, _ScaleOutTime)
                    .SetEase(UI::Curves::Default()));
    _seq.OnUpdate([this] { LayOut(); });
    _seq.OnComplete([this, onComplete = std::move(onComplete)] {
        // The state is cleared before the callback, which may call Animate again; clearing it
        // afterwards would drop the new run.
        _from = {};
        _to = {};
        _seq = {};
        if (onComplete) {
            onComplete();
        }
    });
}

void CellViewMatchAnimationLine::KillAnimations() {
    Engine::Sequence seq = _seq;
    _seq = {};
    seq.Kill(false);
}

} // namespace Corvane::Tallyrun::GameUi
