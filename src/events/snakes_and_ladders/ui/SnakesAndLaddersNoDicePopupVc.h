#pragma once

#include "engine/Object.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupScaler.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupVcBase.h"
#include "ui/windows/IWindowController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class Button;
class Image;
class Sprite;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersAnalyticsSource;

// What the no-dice popup shows and does. Actions may be empty.
struct SnakesAndLaddersNoDicePopupSettings {
    std::string Title;
    std::string Text;
    std::string Button;
    // The body's picture and the game's icon; null: the template's own
    // picture, and no icon.
    std::shared_ptr<Engine::Sprite> ContentSprite;
    std::shared_ptr<Engine::Sprite> AppIconSprite;
    std::function<void()> SoundsClick;
    // The event its reports name, looked up at each report; null once gone.
    std::function<const SnakesAndLaddersAnalyticsSource*()> Reports;
    // After the popup has gone: the press may open another window.
    std::function<void()> OnGetClick;
};

// The popup a roll without dice opens: a title, a text, a Get button that
// closes it and then runs the settings' action, and a cancel button (also
// the back key) that only closes it. As it shows it takes its width from
// `_root` and its height from its texts. Main thread.
class SnakesAndLaddersNoDicePopupVc final : public SnakesAndLaddersPopupVcBase,
                                            public VaneUI::IOpen<SnakesAndLaddersNoDicePopupSettings> {
public:
    static constexpr const char* TemplateName = "events_snl.no_dice_popup";
    static constexpr const char* ScreenID = "snakes_and_ladders_no_dice";

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersNoDicePopupVc>& d);

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::Button> _buttonGet;
    Engine::Handle<Engine::Button> _buttonCancel;
    Engine::Handle<Engine::TextComponent> _textTitle;
    Engine::Handle<Engine::TextComponent> _textDescription;
    Engine::Handle<Engine::TextComponent> _textButtonGet;
    Engine::Handle<Engine::Image> _imageContent;
    Engine::Handle<Engine::Image> _imageAppIcon;
    Engine::Handle<SnakesAndLaddersNoDicePopupScaler> _scaler;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const SnakesAndLaddersNoDicePopupSettings& settings) override;
    void OnClickGet();
    void OnClickCancel();

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override { UnbindButtons(); }

private:
    // A screen action of the popup, when its event is still there.
    void Report(std::string_view action) const;
    void ShowPictures();
    SnakesAndLaddersNoDicePopupSettings _settings;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
