#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"
#include "ui/windows/IWindowController.h"

#include <optional>

namespace Corvane::Engine {
class Button;
class Canvas;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class CommonPopupContentBase;

// The finish popup's time-over line: an icon and a text centred together
// as one, the gap `_space` between them; at least `_minHeight` high.
class CommonFinishPopupTimer : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonFinishPopupTimer>& d);

    CommonTextTextFontPair _title;
    Engine::Handle<Engine::RectTransform> _icon;
    float _space = 8;
    float _minHeight = 24;

    // Shows `text` in the language's font and answers the line's height.
    float SetText(const std::string& text);
};

// Title, the module's content, the optional time-over line and the text,
// stacked from the top; the body as tall as they are plus the button's room.
class CommonFinishPopupScaler : public CommonPopupScaler {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonFinishPopupScaler>& d);

    Engine::Handle<Engine::RectTransform> _titleRt, _contentRt, _textRt, _timerRt;
    float _heightBeforeTitle = 32;
    float _heightBeforeContent = 24;
    float _heightBeforeTimer = 20;
    float _heightBeforeTextTimer = 20;
    float _heightBeforeTextSimple = 24;
    float _heightAfterText = 106;

    void ConfigureHeight(float title, float content, float text, bool withTimer, float timer);
};

// The finish popup: an event ended (won, completed or out of time). Its
// button and the back key send "ok" and close it.
class CommonFinishPopupVc final : public CommonEventCorePopupVcBase,
                                  public VaneUI::IOpen<CommonFinishPopupSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonFinishPopupVc>& d);

    CommonTextTextFontPair _title, _text;
    Engine::Handle<Engine::TextComponent> _buttonText;
    Engine::Handle<CommonFinishPopupScaler> _scaler;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::RectTransform> _contentHolder, _timerHolder;
    // A CommonFinishPopupTimer's template, made into the holder when shown.
    Engine::TemplateReference _timerTemplate;
    Engine::Handle<Engine::Canvas> _canvas;

    std::string ScreenId() const override;
    void Open(const CommonFinishPopupSettings& settings) override;

protected:
    void OnRealClose() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;

private:
    std::string AnalyticsScreen() const;
    void OnButton();

    std::optional<CommonFinishPopupSettings> _settings;
    Engine::Handle<CommonPopupContentBase> _content;
    Engine::Handle<CommonFinishPopupTimer> _timer;
    Base::Subscription _press;
};

} // namespace Corvane::Tallyrun::Events::Core
