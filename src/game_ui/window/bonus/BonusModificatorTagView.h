#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/bonus/BonusModificatorVisuals.h"
#include "session/api/BonusRecords.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::UI {
class VaneButton;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

class BonusModificatorTagTooltipView;

// One tag of the bonus bar: the bonus's icon, its amount when it has one,
// and a tooltip with its description on a tap.
class BonusModificatorTagView final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BonusModificatorTagView>& d);

    // Set by the template.
    Engine::Image* _icon = nullptr;
    Engine::TextComponent* _text = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    BonusModificatorTagTooltipView* _tooltipView = nullptr;
    UI::VaneButton* _button = nullptr;

    // Raised on a tap, before the tag's own tooltip shows.
    Base::Event<> OnTagClick;

    void Setup(const BonusIcon& icon, const std::string& text, std::string tooltipText,
               std::function<bool(const BonusModificatorTagView*)> isLastTag,
               const BonusModificatorData& bonus,
               std::function<int(const BonusModificatorTagView*)> getIndex);
    std::optional<Engine::Tween> Show(bool instant);
    Engine::Tween Hide(bool withUp);
    void Clear();
    void HideTooltip();
    void OnClick();
    const BonusModificatorData& GetBonusModificatorData() const { return _bonusModificatorData; }
    bool HasBonus() const { return _hasBonus; }
    const std::string& TooltipText() const { return _tooltipText; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string _tooltipText;
    std::function<bool(const BonusModificatorTagView*)> _isLastTagFunc;
    std::function<int(const BonusModificatorTagView*)> _getIndexFunc;
    BonusModificatorData _bonusModificatorData;
    bool _hasBonus = false;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
