#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <functional>
#include <string>

namespace Corvane::Engine {
class Button;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What the no-dice popup shows and does. Actions may be empty.
struct SnakesAndLaddersNoDicePopupSettings {
    std::string Title;
    std::string Text;
    std::string Button;
    std::function<void()> SoundsClick;
    // After the popup has gone: the press may open another window.
    std::function<void()> OnGetClick;
};

// The popup a roll without dice opens: a title, a text, a Get button that
// closes it and then runs the settings' action, and a close button (also
// the back key) that only closes it. Main thread.
class SnakesAndLaddersNoDicePopupVc final : public VaneUI::AbstractWindowViewController,
                                            public VaneUI::IOpen<SnakesAndLaddersNoDicePopupSettings> {
public:
    static constexpr const char* TemplateName = "events_snl.no_dice_popup";
    static constexpr const char* ScreenID = "snakes_and_ladders_no_dice";

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersNoDicePopupVc>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::TextComponent> _buttonText;
    Engine::Handle<Engine::Button> _getButton;
    Engine::Handle<Engine::Button> _closeButton;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const SnakesAndLaddersNoDicePopupSettings& settings) override;
    void OnGetClick();
    void OnCloseClick();

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void Close();

    SnakesAndLaddersNoDicePopupSettings _settings;
    Base::Subscription _getClick;
    Base::Subscription _closeClick;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
