/*
 * Spins shuffled bonus icons through a card's window and then drops the card's own icon in. Init
 * must run first: it fills the icon list and stores the cycles and delay that Animate and Duration
 * read. Animate builds one sequence in which two rects take turns, and a callback lifts the rect
 * that has passed back to the top and gives it its next icon.
 */
#include "game_ui/window/bonus/BonusWheelAnimation.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "session/api/GameRandom.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// _step is left out because Animate sets it to 0 before its callbacks read it.
void BonusWheelAnimation::DescribeCopy(Engine::CopyDescription<BonusWheelAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BonusWheelAnimation::_firstWheelImage)
        .Reference(&BonusWheelAnimation::_secondWheelImage)
        .Reference(&BonusWheelAnimation::_firstWheelShadow)
        .Reference(&BonusWheelAnimation::_secondWheelShadow)
        .Reference(&BonusWheelAnimation::_firstWheelRect)
        .Reference(&BonusWheelAnimation::_secondWheelRect)
        .Field(&BonusWheelAnimation::_sprites)
        .Field(&BonusWheelAnimation::_cycles)
        .Field(&BonusWheelAnimation::_delay);
}

void BonusWheelAnimation::Init(const BonusModificatorVisuals& visuals, int count, int cycles, float delay) {
    Init(visuals, count, cycles, delay, Gameplay::GameRandom());
}

void BonusWheelAnimation::Init(const BonusModificatorVisuals& visuals, int count, int cycles, float delay,
                               Base::Random& random) {
    _cycles = cycles;
    _delay = delay;
    for (Engine::Image* shadow : {_firstWheelShadow, _secondWheelShadow}) {
        if (shadow) {
            shadow->SetColor(visuals.IconShadowColorDefault);
        }
    }
    const auto common = BonusModificatorVisuals::GetCommonTypes();
    std::vector<BonusModificatorVisuals::CommonType> types(common.begin(), common.end());
    const int n = static_cast<int>(types.size());
    // Each place swaps with itself or a later one, so no entry is drawn twice; j must stay below
    // n, as it is used as an index.
    for (int i = 0; i < n; ++i) {
        const int j = random.Next(i, n);
        std::swap(types[static_cast<std::size_t>(i)], types[static_cast<std::size_t>(j)]);
    }
    _sprites.clear();
    // A count above the number of types is cut to it; zero or less leaves the list empty, and
    // ShowPair then changes nothing.
    for (int i = 0; i < std::min(count, n); ++i) {
        const auto& type = types[static_cast<std::size_t>(i)];
        _sprites.emplace_back(visuals.GetSpriteIcon(type.kind, type.value),
                              visuals.GetSpriteIconShadow(type.kind, type.value));
    }
}

void BonusWheelAnimation::ShowPair(Engine::Image* icon, Engine::Image* shadow, int index) const {
    if (_sprites.empty()) {
        return;
    }
    // Wraps around a short list: with 4 pairs, index 5 shows pair 1.
    const auto& pair = _sprites[static_cast<std::size_t>(index) % _sprites.size()];
    if (icon)
        icon->SetSprite(pair.first);
    if (shadow)
        shadow->SetSprite(pair.second);
}

float BonusWheelAnimation::Duration() const {
    // With 7 cycles and a delay of 0.2 this is 0.2 + 3 * 2 * 0.07 + 0.65 = 1.27 seconds. The last
    // wheel step runs during the drop and adds nothing.
    return _delay + static_cast<float>(std::max(0, (_cycles - 1) / 2)) * 2 * kStepSeconds + kDropSeconds;
}

Engine::Tween BonusWheelAnimation::Animate(Engine::RectTransform* target, Engine::Vector2 targetPos,
                                           std::function<void()> onShowLastBonus) {
    using Engine::Tweens::AnchoredPositionY;
    gameObject()->SetActive(true);
    target->SetAnchoredPosition(targetPos);
    _firstWheelRect->SetAnchoredPosition({0, 100});
    _secondWheelRect->SetAnchoredPosition({0, 150});
    _step = 0;
    ShowPair(_firstWheelImage, _firstWheelShadow, 0);
    ShowPair(_secondWheelImage, _secondWheelShadow, 1);

    const auto move = [](Engine::RectTransform* rect, float y) {
        return AnchoredPositionY(rect, y, kStepSeconds).SetEase(Engine::Ease::Linear);
    };
    // Sends a passed rect back above the window with the next icons.
    const auto recycle = [this](Engine::RectTransform* rect, Engine::Image* icon, Engine::Image* shadow) {
        return [this, rect, icon, shadow] {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 100});
            // Icons 0 and 1 are placed before the start, so the first recycled rect gets icon 2,
            // the next icon 3.
            ShowPair(icon, shadow, _step + 2);
            ++_step;
        };
    };
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(_delay);
    // One double step passes two icons and the closing move one more: 5 cycles give 2 double steps
    // and icons 0 to 4 pass; 4 cycles give 1 and pass three.
    const int doubleSteps = std::max(0, (_cycles - 1) / 2);
    for (int k = 0; k < doubleSteps; ++k) {
        sequence.Append(move(_firstWheelRect, -100)).Join(move(_secondWheelRect, 0));
        sequence.AppendCallback(recycle(_firstWheelRect, _firstWheelImage, _firstWheelShadow));
        sequence.Append(move(_secondWheelRect, -100)).Join(move(_firstWheelRect, 0));
        sequence.AppendCallback(recycle(_secondWheelRect, _secondWheelImage, _secondWheelShadow));
    }
    if (onShowLastBonus) {
        sequence.AppendCallback(std::move(onShowLastBonus));
    }
    sequence.Append(move(_firstWheelRect, -100));
    sequence.Join(
        AnchoredPositionY(target, kDropY, kDropSeconds).SetEase(Engine::Ease::OutElastic, 1.3f, 0.4f));
    // The recycling calls work on the wheel: its end ends them.
    sequence.SetLink(gameObject());
    return sequence;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
