#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "tournaments/ui/TournamentsCurves.h"

namespace Corvane::Tallyrun::Tournaments::UI {

namespace {
constexpr float FadeDuration = 0.3f;
constexpr float FlareDuration = 0.6f;
} // namespace

void LeaderboardPrizesElement::DescribeCopy(Engine::CopyDescription<LeaderboardPrizesElement>& d) {
    d.Base<Engine::Behaviour>();
}

void LeaderboardPrizesElement::Setup(const Parts& parts) {
    _root = parts.Root;
    _group = parts.Group;
    _giftBox = parts.GiftBox;
    _name = parts.Name;
    _score = parts.Score;
    _border = parts.Border;
    _flare = parts.Flare;
    if (auto* name = _name.Get()) {
        name->SetRichText(false);
    }
    if (auto* flare = _flare.Get()) {
        flare->gameObject()->SetActive(false);
    }
}

void LeaderboardPrizesElement::SetUserName(const std::string& name) {
    if (auto* label = _name.Get()) {
        label->SetText(name);
    }
}

void LeaderboardPrizesElement::SetScore(std::int32_t score) {
    if (auto* label = _score.Get()) {
        label->SetText(std::to_string(score));
    }
}

void LeaderboardPrizesElement::SetGiftBoxState(bool state) {
    if (auto* box = _giftBox.Get()) {
        box->SetActive(state);
    }
}

void LeaderboardPrizesElement::SetIsPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    if (auto* border = _border.Get()) {
        border->SetActive(isPlayer);
    }
}

void LeaderboardPrizesElement::SetScale(float scale) {
    if (auto* root = _root.Get()) {
        root->SetLocalScale({scale, scale, 1});
    }
}

Engine::Sequence LeaderboardPrizesElement::CreateFadeAnimation() {
    auto sequence = Engine::Tweens::NewSequence();
    if (auto* group = _group.Get()) {
        sequence.Append(Engine::Tweens::Alpha(group, 0, FadeDuration)
                            .SetEase(TournamentsCurves::DefaultAnimationCurve()));
    }
    return sequence;
}

Engine::Sequence LeaderboardPrizesElement::CreateUnFadeAndScaleAnimation(float delay) {
    auto sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(delay);
    if (auto* group = _group.Get()) {
        sequence.Append(Engine::Tweens::Alpha(group, 1, FadeDuration)
                            .SetEase(TournamentsCurves::DefaultAnimationCurve()));
    }
    if (auto* root = _root.Get()) {
        sequence.Join(Engine::Tweens::LocalScale(root, 1.0f, FadeDuration)
                          .SetEase(TournamentsCurves::RankChangePrizesScaleCurve()));
    }
    return sequence;
}

Engine::Sequence LeaderboardPrizesElement::CreateFlareAnimation() {
    auto sequence = Engine::Tweens::NewSequence();
    auto* flare = _flare.Get();
    auto* root = _root.Get();
    if (!flare || !root) {
        return sequence;
    }
    Engine::Handle<Engine::RectTransform> target = flare;
    sequence.AppendCallback([target] {
        if (auto* f = target.Get()) {
            f->gameObject()->SetActive(true);
            f->SetAnchoredPosition({0, f->anchoredPosition().y});
        }
    });
    sequence.Append(Engine::Tweens::AnchoredPositionX(flare, 2 * flare->rect().width + root->rect().width,
                                                      FlareDuration));
    sequence.AppendCallback([target] {
        if (auto* f = target.Get()) {
            f->gameObject()->SetActive(false);
        }
    });
    sequence.SetEase(TournamentsCurves::DefaultAnimationCurve());
    return sequence;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
