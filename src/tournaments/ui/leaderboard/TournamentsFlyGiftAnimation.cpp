/*
 * Builds one tween sequence that sends gift items from a shared starting point to the gifts of the
 * prize rows. CreateFlyAnimation asks the builder for an item per gift, sets its sorting, shadow
 * and picture, then runs its growth, flight and fade alongside the row gift's own appearance. The
 * items are held as handles in _items until the sequence's last callback destroys them. Setup must
 * supply the builder first; without it the sequence comes back empty.
 */
#include "tournaments/ui/leaderboard/TournamentsFlyGiftAnimation.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "tournaments/ui/TournamentsCurves.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"

namespace Corvane::Tallyrun::Tournaments::UI {

namespace {
constexpr float PreDelay = 0.3f;
constexpr float TargetSize = 97;
constexpr float SizeDuration = 0.3f;
constexpr float DurationDiff = 0.1f;
constexpr float MinDuration = 0.3f;
constexpr float TargetScale = 0.2f;
// Must not exceed MinDuration, or the waits of d - FadeDuration below would go negative for the
// shortest flight.
constexpr float FadeDuration = 0.1f;
} // namespace

void TournamentsFlyGiftAnimationItem::DescribeCopy(
    Engine::CopyDescription<TournamentsFlyGiftAnimationItem>& d) {
    d.Base<Engine::Behaviour>();
}

void TournamentsFlyGiftAnimationItem::Setup(const Parts& parts) {
    _group = parts.Group;
    _shadow = parts.Shadow;
    _image = parts.GiftImage;
    SetSprite(nullptr);
}

void TournamentsFlyGiftAnimationItem::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* image = _image.Get()) {
        // The null test has to come before the move, which empties `sprite`. Setup passes null, so
        // the picture stays hidden until a gift gives one.
        image->gameObject()->SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

void TournamentsFlyGiftAnimationItem::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        canvas->SetOverrideSorting(order >= 0);
        canvas->SetSortingOrder(order);
    }
}

void TournamentsFlyGiftAnimationItem::SetShadowState(bool state) {
    if (auto* shadow = _shadow.Get()) {
        shadow->SetActive(state);
    }
}

void TournamentsFlyGiftAnimation::DescribeCopy(Engine::CopyDescription<TournamentsFlyGiftAnimation>& d) {
    d.Base<Engine::Behaviour>().Field(&TournamentsFlyGiftAnimation::_buildItem);
}

namespace {

// A world-space coordinate of `target` moved to `end`.
Engine::Tween MoveWorld(Engine::RectTransform* target, float end, float duration, bool isX) {
    // A handle, since the target may be destroyed while the tween runs; the getter then gives 0
    // and the setter does nothing.
    Engine::Handle<Engine::RectTransform> item = target;
    return Engine::Tweens::Value(
        [item, isX] {
            const auto* r = item.Get();
            return r ? (isX ? r->position().x : r->position().y) : 0.0f;
        },
        [item, isX](float v) {
            if (auto* r = item.Get()) {
                // The position is read afresh and one coordinate replaced, so an item's x and y
                // tweens can run together without undoing each other.
                auto p = r->position();
                (isX ? p.x : p.y) = v;
                r->SetPosition(p);
            }
        },
        end, duration);
}

} // namespace

Engine::Sequence
TournamentsFlyGiftAnimation::CreateFlyAnimation(const std::vector<LeaderboardPlayerEntryGift*>& gifts,
                                                int sortingOrder) {
    auto sequence = Engine::Tweens::NewSequence();
    const int n = static_cast<int>(gifts.size());
    if (n == 0 || !_buildItem) {
        return sequence;
    }
    sequence.AppendInterval(PreDelay);
    const auto curve = TournamentsCurves::DefaultAnimationCurve();
    for (int i = n - 1; i >= 0; --i) {
        LeaderboardPlayerEntryGift* gift = gifts[static_cast<std::size_t>(i)];
        TournamentsFlyGiftAnimationItem* item = gift ? _buildItem(gameObject()->transform()) : nullptr;
        if (!item) {
            continue;
        }
        _items.emplace_back(item);
        item->SetSortingOrder(sortingOrder + i);
        item->SetShadowState(i == n - 1);
        item->SetSprite(gift->GetAvatarSprite());
        auto size = Engine::Tweens::NewSequence();
        size.Append(Engine::Tweens::SizeDelta(item->Rt(), {TargetSize, TargetSize}, SizeDuration));
        size.SetEase(curve);
        if (i == n - 1) {
            sequence.Append(size);
        } else {
            sequence.Join(size);
        }
        const int k = n - 1 - i;
        // The wait of 0.1 * k and the flight time d add up to the same total for all items, so
        // they land together. With three gifts the flights start at 0, 0.1 and 0.2 s and last 0.5,
        // 0.4 and 0.3 s; first place leaves last and flies for MinDuration.
        const float d =
            DurationDiff * static_cast<float>(n - 1) + MinDuration - DurationDiff * static_cast<float>(k);
        // Read once, while the sequence is built: the flight does not follow a row that moves
        // afterwards.
        const auto target = gift->GetGiftPosition();
        auto flight = Engine::Tweens::NewSequence();
        flight.AppendInterval(DurationDiff * static_cast<float>(k));
        flight.Append(MoveWorld(item->Rt(), target.x, d, true).SetEase(curve));
        flight.Join(MoveWorld(item->Rt(), target.y, d, false).SetEase(curve));
        flight.Join(Engine::Tweens::LocalScale(item->Rt(), TargetScale, d).SetEase(curve));
        auto fade = Engine::Tweens::NewSequence();
        fade.AppendInterval(d - FadeDuration);
        if (auto* group = item->CanvasGroup()) {
            fade.Append(Engine::Tweens::Alpha(group, 0, FadeDuration));
        }
        fade.SetEase(curve);
        flight.Join(fade);
        auto appear = Engine::Tweens::NewSequence();
        // The same wait as the fade's, so the row's gift starts to appear as the flying item
        // starts to vanish.
        appear.AppendInterval(d - FadeDuration);
        gift->AppendGiftStateAnimation(true, true, appear, nullptr);
        flight.Join(appear);
        auto scale = Engine::Tweens::NewSequence();
        scale.AppendInterval(d - FadeDuration);
        gift->AppendGiftScaleAnimation(scale);
        flight.Join(scale);
        sequence.Join(flight);
    }
    sequence.AppendCallback([this] {
        for (auto& item : _items) {
            // An item destroyed earlier by other means gives null here and is skipped.
            if (auto* alive = item.Get()) {
                Engine::Object::Destroy(alive->gameObject());
            }
        }
        _items.clear();
    });
    return sequence;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
