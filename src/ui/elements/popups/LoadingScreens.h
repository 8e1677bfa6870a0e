#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "ui/elements/popups/VanePopupData.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/WindowControllerBase.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Canvas;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

class VaneLoadingScreenView : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneLoadingScreenView>& d);

    Engine::Handle<Engine::Button> _backButton;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Canvas* Canvas() const { return _canvas.Get(); }

    void SetBackListener(std::function<void()> onBack);

protected:
    void OnUnsubscribe() override { _back.Reset(); }
    void OnDestroy() override;

private:
    Base::Subscription _back;
};

// Covers the screen while content is fetched. It keeps its data after
// hiding (the next Open replaces it).
class VaneLoadingScreenController : public VaneUI::AbstractWindowController<VaneLoadingScreenView>,
                                    public VaneUI::IOpen<VaneLoadingScreenData> {
public:
    void Open(const VaneLoadingScreenData& data) override;
    std::string ScreenId() const override { return _data ? _data->ScreenId : "vane_loading_screen"; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;

private:
    void OnBack();

    std::optional<VaneLoadingScreenData> _data;
};

// The simple loading screen: a window that is its own view, opened with the
// action that runs when it closes (once per opening).
class LoadingScreen : public VaneUI::AbstractWindowViewController,
                      public VaneUI::IOpen<std::function<void()>> {
public:
    static void DescribeCopy(Engine::CopyDescription<LoadingScreen>& d);

    Engine::Handle<Engine::Button> _backButton;

    std::string ScreenId() const override { return "loading_screen"; }
    void Open(const std::function<void()>& screenClosed) override { _screenClosed = screenClosed; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    std::function<void()> _screenClosed;
    Base::Subscription _back;
};

} // namespace Corvane::UiElements
