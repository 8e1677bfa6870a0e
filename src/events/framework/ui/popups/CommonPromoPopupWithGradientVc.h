#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"
#include "ui/windows/IWindowController.h"

#include <optional>

namespace Corvane::Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class UIGradient;
class VaneLinearGradient;
} // namespace Corvane::UiElements

namespace Corvane::Tallyrun::Events::Core {

class CommonPromoPopupWithGradientScaler;

// The promo's twin on a gradient body: the module's content first (or a
// 220-high gap), then title and text, play and either OK or the cross; an
// optional module background behind it all, no countdown. The back key runs
// the close handler. Template fields that are not set are skipped.
class CommonPromoPopupWithGradientVc final : public CommonEventCorePopupVcBase,
                                             public VaneUI::IOpen<CommonPromoPopupWithGradientSettings> {
public:
    static constexpr float ContentHeightWithoutTemplate = 220;

    static void DescribeCopy(Engine::CopyDescription<CommonPromoPopupWithGradientVc>& d);

    Engine::Handle<Engine::RectTransform> _popup;
    CommonTextTextFontPair _title, _text;
    Engine::Handle<Engine::TextComponent> _buttonPlayText, _buttonOkText;
    Engine::Handle<CommonPromoPopupWithGradientScaler> _scaler;
    Engine::Handle<Engine::Button> _buttonPlay, _buttonClose, _buttonOk;
    Engine::Handle<Engine::Image> _buttonShadow;
    Engine::Handle<Engine::RectTransform> _contentHolder;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<UiElements::UIGradient> _gradient;
    Engine::Handle<UiElements::VaneLinearGradient> _linearGradient;

    std::string ScreenId() const override;
    void Open(const CommonPromoPopupWithGradientSettings& settings) override;

protected:
    void OnRealClose() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;

private:
    void Press(const char* action, std::function<void()> CommonPromoPopupWithGradientSettings::*buttonAction);

    std::optional<CommonPromoPopupWithGradientSettings> _settings;
    Engine::Handle<CommonPromoPopupWithGradientContent> _content;
    Engine::Handle<CommonPromoPopupWithGradientBackground> _background;
    Base::Subscription _play, _ok, _close;
};

} // namespace Corvane::Tallyrun::Events::Core
