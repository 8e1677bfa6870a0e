#pragma once

#include "base/Subscription.h"
#include "economy/ui/views/coins/CoinsCounterData.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/api/IWindowContentController.h"
#include "ui/windows/AbstractWindowContent.h"

#include <memory>
namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::Coins {

class ICoinsValueProvider;

// The coins counter of the menus, the game window and the store: the shown
// value of its source in the game's score format, redrawn at every change
// of the value and of the language. A counter whose source is off at OnInit
// is hidden and ignores its window's steps. A window part: its window drives
// it through its own steps.
class CoinsCounter : public VaneUI::AbstractWindowContent, public GameUi::IWindowContentController {
public:
    // The time callers count a counter's value over.
    static constexpr float DefaultAnimationTime = 0.5f;
    static constexpr int _SortingOrderAboveUi = 11;

    static void DescribeCopy(Engine::CopyDescription<CoinsCounter>& d);

    // Set by the counter's template; the canvas may be null.
    void Setup(Engine::TextComponent* count, Engine::RectTransform* coinIcon, Engine::Canvas* canvas);

    // `data` holds CoinsCounterData: empty is ArgumentNullException("data"),
    // no source ArgumentNullException("_valueProvider"); an enabled source
    // with no localisation controller ArgumentNullException
    // ("_localizationController"). May run again with another source.
    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override {}
    void OnOrientationChanged() override {}

    // Initialised and its source on.
    bool IsEnabled() const;
    // Draws above the window's other parts (sorting order 11) and back.
    void SetUiOrderAbove();
    void SetUiOrderBelow();
    // Where coin flights land.
    Engine::RectTransform* CoinIconTransform() const { return _coinIconTransform.Get(); }
    Engine::TextComponent* CountText() const { return _count.Get(); }

protected:
    void OnDestroy() override;

private:
    void ShowValue();

    Engine::Handle<Engine::TextComponent> _count;
    Engine::Handle<Engine::RectTransform> _coinIconTransform;
    Engine::Handle<Engine::Canvas> _canvas;
    bool _isInit = false;
    std::shared_ptr<ICoinsValueProvider> _valueProvider;
    std::shared_ptr<Localization::ILocalizationController> _localizationController;
    Base::Subscription _valueUpdated;
    Base::Subscription _languageChange;
};

} // namespace Corvane::Tallyrun::Coins
