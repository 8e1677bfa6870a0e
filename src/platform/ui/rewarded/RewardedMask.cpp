/*
 * Lays out the dimmed background of the popup. Without a usable target two panels cover the upper
 * and lower halves; with one, the hole is placed over it and the panels around it are resized to
 * meet its edges. Both layouts reuse the same top and bottom panels.
 */
#include "platform/ui/rewarded/RewardedMask.h"

#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Platform {

using Engine::RectTransform;

void RewardedMask::DescribeCopy(Engine::CopyDescription<RewardedMask>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&RewardedMask::_topPart)
        .Reference(&RewardedMask::_bottomPart)
        .Reference(&RewardedMask::_maskImagePart)
        .Reference(&RewardedMask::_maskLeftPart)
        .Reference(&RewardedMask::_maskRightPart)
        .Reference(&RewardedMask::_fullRect);
}

namespace {

// Rewrites the whole placement, so nothing from the other layout stays behind when a panel changes
// roles.
void Place(RectTransform* rt, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Vector2 pivot,
           Engine::Vector2 size) {
    if (!rt)
        return;
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(size);
}

} // namespace

void RewardedMask::UpdateBackground(bool enabled, const std::optional<RewardedMaskTarget>& target) {
    RectTransform* hole = _maskImagePart.Get();
    if (hole)
        hole->gameObject()->SetActive(enabled);
    RectTransform* full = _fullRect.Get();
    if (!enabled || !target || !hole || !full) {
        // Each panel stretches over half the height, and a zero size delta makes it fill its
        // anchors exactly.
        Place(_topPart.Get(), {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        Place(_bottomPart.Get(), {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0});
        return;
    }
    hole->SetAnchorMin({0.5f, 0.5f});
    hole->SetAnchorMax({0.5f, 0.5f});
    hole->SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, the target's X and Y are the hole's centre in world space; z
    // is kept.
    hole->SetPosition({target->X, target->Y, hole->position().z});
    hole->SetSizeDelta({target->Width, target->Height});
    const Engine::Rect fullRect = full->rect();
    const Engine::Vector2 holeSize = hole->sizeDelta();
    const Engine::Vector2 at = hole->anchoredPosition();
    // Room on each side of a centred hole. For a full width of 400, a hole of 100 and an offset of
    // 50, this is 150: the left panel gets 200 and the right 100, and with the hole they add up to
    // 400.
    const float half = fullRect.width / 2 - holeSize.x / 2;
    if (RectTransform* left = _maskLeftPart.Get()) {
        left->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, half + at.x);
        left->SetAnchoredPosition({0, left->anchoredPosition().y});
    }
    if (RectTransform* right = _maskRightPart.Get()) {
        right->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, half - at.x);
        right->SetAnchoredPosition({0, right->anchoredPosition().y});
    }
    const float halfHeight = fullRect.height / 2 - holeSize.y / 2;
    // Top and bottom span the full width and grow inward from their edges. With a height of 800, a
    // hole of 200 and an offset of -100, they are 400 and 200 high.
    Place(_topPart.Get(), {0, 1}, {1, 1}, {0.5f, 1}, {0, halfHeight - at.y});
    Place(_bottomPart.Get(), {0, 0}, {1, 0}, {0.5f, 0}, {0, halfHeight + at.y});
}

} // namespace Corvane::Platform
