#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "events/framework/ui/popups/CommonPromoPopupSettings.h"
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
class CommonPromoPopupScaler;
class CommonUiTimer;

// The plain promo popup: title, the module's content, a countdown to the
// event's end, a text, play and either OK or a close cross. The back key
// runs the close handler even when no cross is shown. Template fields that
// are not set are skipped.
class CommonPromoPopupVc final : public CommonEventCorePopupVcBase,
                                 public VaneUI::IOpen<CommonPromoPopupSettings> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPromoPopupVc>& d);

    CommonTextTextFontPair _title, _text;
    Engine::Handle<Engine::TextComponent> _buttonPlayText, _buttonOkText;
    Engine::Handle<CommonPromoPopupScaler> _scaler;
    Engine::Handle<Engine::Button> _buttonPlay, _buttonOk, _buttonClose;
    Engine::Handle<Engine::RectTransform> _contentHolder;
    Engine::Handle<CommonUiTimer> _timer;
    Engine::Handle<Engine::Canvas> _canvas;

    std::string ScreenId() const override;
    void Open(const CommonPromoPopupSettings& settings) override;

protected:
    void OnHidden() override;
    void OnRealClose() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    void Press(const char* action, const std::function<void()>& buttonAction);
    void OnPlay();
    void OnOk();
    void OnClose();

    std::optional<CommonPromoPopupSettings> _settings;
    Engine::Handle<CommonPopupContentBase> _content;
    Base::Subscription _play, _ok, _close;
};

} // namespace Corvane::Tallyrun::Events::Core
