#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

#include <string>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class LayoutElement;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The description bubble of one bonus tag. It shows for three seconds of
// real time (a paused game still hides it) or until HideToolTip.
class BonusModificatorTagTooltipView final : public Engine::Behaviour {
public:
    static constexpr float TooltipAnimationTime = 0.3f;
    static constexpr float TooltipHideAfterTime = 3;
    static constexpr float TooltipMoveDelta = 8;
    static constexpr float TooltipLastPosition = 16;
    static constexpr float TooltipDefaultPosition = 32;

    static void DescribeCopy(Engine::CopyDescription<BonusModificatorTagTooltipView>& d);

    // Set by the template.
    Engine::CanvasGroup* _toolTipCanvasGroup = nullptr;
    Engine::TextComponent* _text = nullptr;
    Engine::RectTransform* _textRectTransform = nullptr;
    Engine::RectTransform* _tooltipBaseRectTransform = nullptr;
    Engine::RectTransform* _tooltipRectTransform = nullptr;
    Engine::GameObject* _lastTale = nullptr;
    Engine::GameObject* _defaultTale = nullptr;
    Engine::LayoutElement* _textLayoutElement = nullptr;
    // The widest text of the tooltip of the tag at each index; wider texts wrap.
    std::vector<float> _tooltipMaxWidth;

    void ShowTooltip(const std::string& text, bool isLastTag, int index);
    // Without `afterDelay` nothing happens unless the tooltip is showing or
    // waiting to hide.
    void HideToolTip(bool afterDelay);
    bool IsShown() const;
    // Shown by a press of this frame: a press and its release can arrive in
    // one frame, and that press must not hide what its click just showed.
    bool ShownThisFrame() const;

protected:
    void Start() override;

private:
    Engine::Vector2 _tooltipStartPos{};
    int _shownFrame = -1;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
