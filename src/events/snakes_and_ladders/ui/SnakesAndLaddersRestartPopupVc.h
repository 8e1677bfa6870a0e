#pragma once

#include "engine/Object.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupVcBase.h"
#include "ui/windows/IWindowController.h"

#include <functional>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class Button;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersAnalyticsSource;
class SnakesAndLaddersRestartPopupScaler;

// What the restart popup shows and does. Actions may be empty.
struct SnakesAndLaddersRestartPopupSettings {
    std::string Title;
    std::string Text;
    std::string Ok;
    std::string ToEvent;
    std::function<void()> SoundsClick;
    // The event its reports name, looked up at each report; null once gone.
    std::function<const SnakesAndLaddersAnalyticsSource*()> Reports;
    // At each opening, before the popup shows.
    std::function<void()> OnOpen;
    // Once per close; not when another window merely covers the popup.
    std::function<void()> OnClosed;
    // The popup stays: the window this opens takes its place.
    std::function<void()> OnToEventClick;
};

// The popup that tells the player a finished race has started again: OK
// (also the back key) closes it, "to event" opens the event's screen. As it
// shows it takes its width from `_root` and its height from its icon and
// texts. Main thread.
class SnakesAndLaddersRestartPopupVc final : public SnakesAndLaddersPopupVcBase,
                                             public VaneUI::IOpen<SnakesAndLaddersRestartPopupSettings> {
public:
    static constexpr const char* TemplateName = "events_snl.restart_popup";
    // The same window id as the no-dice popup's, as the game has it.
    static constexpr const char* ScreenID = "snakes_and_ladders_no_dice";

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersRestartPopupVc>& d);

    Engine::Handle<Engine::TextComponent> _textTitle;
    Engine::Handle<Engine::TextComponent> _textDescription;
    Engine::Handle<Engine::TextComponent> _textOk;
    Engine::Handle<Engine::TextComponent> _textToEvent;
    Engine::Handle<Engine::Button> _buttonOk;
    Engine::Handle<Engine::Button> _buttonToEvent;
    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<SnakesAndLaddersRestartPopupScaler> _scaler;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const SnakesAndLaddersRestartPopupSettings& settings) override;
    void OnClickOk();
    void OnClickToEvent();

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override { UnbindButtons(); }
    void OnRealClose() override;

private:
    // A screen action of the popup, when its event is still there.
    void Report(std::string_view action) const;
    SnakesAndLaddersRestartPopupSettings _settings;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
