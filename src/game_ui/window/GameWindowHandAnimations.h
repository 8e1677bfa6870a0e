#pragma once

#include "board/model/CellId.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/WindowContentPage.h"
#include "game_ui/window/api/IWindowContentController.h"
#include "session/api/l10n/NoLocalization.h"

#include <memory>
#include <string>

namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Tallyrun::Boosters {
class IBoosterViewController;
}

namespace Corvane::Tallyrun::GameUi {

class IBoardViewController;

// The tutorial hands of the game window: the first points at the hint
// button or at a board cell, the second at the add or the hammer button with
// a tooltip on the hint button. Both may pulse at once; Current holds what
// was asked last.
class GameWindowHandAnimations final : public WindowContentPage, public IWindowContentController {
public:
    static void DescribeCopy(Engine::CopyDescription<GameWindowHandAnimations>& d);

    enum class State { None = 0, Hint = 1, Add = 2, Hammer = 3, Cell = 4 };
    struct Shown {
        State Kind = State::None;
        // The tooltip key of Add and Hammer.
        std::string TooltipKey;
        // The cell of Cell, with the board it is on.
        Gameplay::CellId Cell;
        std::shared_ptr<const IBoardViewController> Board;
    };

    // Template members: the two hands, the board area a cell hand stays in,
    // the buttons' places and the hint button's tooltip.
    void SetHands(Engine::RectTransform* hand, Engine::RectTransform* hand2, Engine::RectTransform* board);
    void SetTooltip(Engine::GameObject* tooltip, Engine::TextComponent* text);
    // The places of the hint and add buttons (set by the view once the
    // buttons are made) and of the hammer.
    void SetBoosterController(Engine::Transform* hint, Engine::Transform* add);
    void SetHammer(Engine::Transform* hammer) { _hammer = hammer; }
    // The hint button, whose tooltip the add and hammer hands show; without
    // one the tooltip object of SetTooltip shows instead.
    void SetHintButton(std::shared_ptr<Boosters::IBoosterViewController> hint) {
        _hintButton = std::move(hint);
    }
    // The kept host that shows the hands again after a turn; set by the
    // view before the first turn.
    void SetRoutines(::Corvane::Utils::RoutineManager& routines) { _routines = &routines; }

    // The tooltip's text when there is no hint button; given by the window.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
    bool IsNeedRotateAddHand = false;
    bool IsNeedRotateHintHand = false;

    void ShowHandAtHintButton();
    void ShowHandAtAddButton(const std::string& tooltipKey, float delay);
    void ShowHandAtHammerButton(const std::string& tooltipKey, float delay);
    void ShowHandsAtCell(Gameplay::CellId cell, std::shared_ptr<const IBoardViewController> board);
    void StopHandAnimations();
    void StopFirstHandAnimation();
    void StopSecondHandAnimation();

    const Shown& Current() const { return _current; }
    bool IsTooltipShown() const;
    const std::string& TooltipKey() const { return _tooltipKey; }
    Engine::RectTransform* FirstHand() const { return _hand; }
    Engine::RectTransform* SecondHand() const { return _hand2; }

    // Content part: only a rotation does anything.
    void OnInit(const std::any&) override {}
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override {}
    void HideLogic() override {}
    void OnUnload() override {}
    void OnOrientationChanged() override;

protected:
    void OnDestroy() override;

private:
    Engine::Sequence Pulse(Engine::RectTransform* hand, float wait, float horizontalScale);
    void ShowTooltip(const std::string& key);
    void HideTooltip();
    void PlaceCellHand(Gameplay::CellId cell, const IBoardViewController* board);
    void ShowAgain(const Shown& shown);

    Engine::RectTransform* _hand = nullptr;
    Engine::RectTransform* _hand2 = nullptr;
    Engine::RectTransform* _board = nullptr;
    Engine::Transform* _hint = nullptr;
    Engine::Transform* _add = nullptr;
    Engine::Transform* _hammer = nullptr;
    Engine::GameObject* _tooltip = nullptr;
    Engine::TextComponent* _tooltipText = nullptr;
    std::shared_ptr<Boosters::IBoosterViewController> _hintButton;
    ::Corvane::Utils::RoutineManager* _routines = nullptr;
    std::string _tooltipKey;
    bool _tooltipShown = false;
    Engine::Sequence _sequence;
    Engine::Sequence _sequence2;
    Shown _current;
};

} // namespace Corvane::Tallyrun::GameUi
