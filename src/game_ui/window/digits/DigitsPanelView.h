#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Engine {
class Graphic;
class RectTransform;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class Popover;

// One digit of the panel: the digit, or a check mark once its last cell is
// gone from the board.
class DigitValueView final : public Engine::Behaviour {
public:
    static constexpr float HideTextFadeTime = 0.3f;
    static constexpr float ShowCheckScaleDelay = 0.04f;
    static constexpr float ShowCheckScaleTime = 0.3f;
    static constexpr float HideCheckStage1FadeEndValue = 0.5f;
    static constexpr float HideCheckStage1Time = 0.2f;
    static constexpr float HideCheckStage1FadeTime = 0.3f;
    static constexpr float HideCheckStage2Time = 0.3f;
    static constexpr float ShowTextFadeTime = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<DigitValueView>& d);

    // The digit shown, the check hidden.
    void Show();
    // The digit fades out and the check grows in.
    void HideDigit();
    // The check at once, no digit.
    void HideDigitInstantly();
    // The return to a new stage: the check dims and shrinks a little ...
    Engine::Sequence ShowDigitFirstStage();
    // ... then the digit fades in as the check goes.
    Engine::Sequence ShowDigitSecondStage();

    float DigitAlpha() const;
    float CheckScale() const;

    Engine::TextComponent* Digit = nullptr;
    Engine::Transform* CheckIconTransform = nullptr;
    Engine::Graphic* CheckIcon = nullptr;

private:
    void SetDigitAlpha(float alpha);
    void SetCheckAlpha(float alpha);

    float _digitStartAlpha = 1;
    float _checkStartAlpha = 1;
};

// The row of the nine digits on the game window, with the onboarding
// popover pointing at it.
class DigitsPanelView final : public Engine::Behaviour {
public:
    static constexpr float HideDelayBetweenStage1 = 0.05f;
    static constexpr float HideDelayBetweenStage2 = 0.04f;
    // The strip's height and its margin above and below: while it shows, the
    // board's visible area gives up that much at its bottom, so no playable
    // row scrolls under it.
    static constexpr float Height = 30;
    static constexpr float Margin = 6;
    // Between the strip and the board's edges on either side.
    static constexpr float SideMargin = 12;
    static constexpr float BoardRoom = Height + 2 * Margin;

    static void DescribeCopy(Engine::CopyDescription<DigitsPanelView>& d);

    void Show();
    void Hide();
    void ShowPopover();
    // Every digit back, then the finished ones checked at once.
    void StartDigitsValue(const std::vector<std::uint8_t>& finished);
    void DigitRemoved(std::uint8_t digit);
    void DigitsRemoved(std::uint8_t first, std::uint8_t second);
    // The digits not in `removed` return, one after the other.
    void PlayEndGameAnimation(const std::vector<std::uint8_t>& removed);
    void SetDefaultValuesForDigits();

    // Index d - 1 is digit d.
    std::vector<Engine::Handle<DigitValueView>> Digits;
    Popover* popOver = nullptr;
    Engine::RectTransform* popOverStartPos = nullptr;
    // Called after Show or Hide switched the panel; may be empty.
    std::function<void()> ShownChanged;

private:
    DigitValueView* ViewOf(std::uint8_t digit) const;
    void SetShown(bool shown);

    Engine::Sequence _returning;
};

} // namespace Corvane::Tallyrun::GameUi
