#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupSettings.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"
#include "ui/windows/IWindowController.h"

#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class CommonEventsPopupBackgroundController;
class CommonGradualLaunchLockedPopupScaler;
class CommonPopupContentBase;
class CommonUiTimer;

// Tells the player an event is not open to them yet: the module's content
// with a padlock, title, text, a progress bar with its caption, a countdown
// and OK on the event's background. OK and the back key send "ok" and go
// back. Each step is virtual so that a module can replace it. The progress
// bar is a horizontally filled image (`_sliderFill`) inside its fill area
// (`_sliderFillArea`), hidden at 0.
class CommonGradualLaunchLockedPopupVc : public CommonEventCorePopupVcBase,
                                         public VaneUI::IOpen<CommonGradualLaunchLockedPopupSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonGradualLaunchLockedPopupVc>& d);

    CommonTextTextFontPair _title, _text, _sliderText;
    Engine::Handle<Engine::TextComponent> _buttonOkText;
    Engine::Handle<CommonGradualLaunchLockedPopupScaler> _scaler;
    Engine::Handle<Engine::RectTransform> _contentHolder;
    Engine::Handle<CommonUiTimer> _timer;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::Button> _buttonOk;
    Engine::Handle<CommonEventsPopupBackgroundController> _backgroundController;
    Engine::Handle<Engine::Image> _sliderFill;
    Engine::Handle<Engine::GameObject> _sliderFillArea;

    std::string ScreenId() const override;
    void Open(const CommonGradualLaunchLockedPopupSettings& settings) override;

    CommonPopupContentBase* Content() const { return _content.Get(); }
    const std::optional<CommonGradualLaunchLockedPopupSettings>& Settings() const { return _settings; }

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnHidden() override;
    void OnRealClose() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

    virtual void ConfigureArabic();
    virtual void OnOkButtonPressed();
    virtual float ShowTitle();
    virtual float ShowText();
    // Answers the caption's preferred width.
    virtual float ShowSliderText();
    virtual float ShowContent();
    virtual void ShowSlider();
    virtual void ShowBackground();
    virtual void AnalyticsOpen();
    virtual void AnalyticsAction(const char* action);

private:
    std::string Screen() const;

    std::optional<CommonGradualLaunchLockedPopupSettings> _settings;
    Engine::Handle<CommonPopupContentBase> _content;
    Base::Subscription _ok;
};

} // namespace Corvane::Tallyrun::Events::Core
