#pragma once

#include "game_ui/window/api/IWindowContentController.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

// A window controller that drives a list of content parts through its own
// life steps, from the first part to the last: unload, subscribe and
// unsubscribe, a rotation, the show (after the view is shown) and the hide
// (before the view hides).
template <typename TView>
class AbstractWindowControllerWithContent : public VaneUI::AbstractWindowController<TView> {
public:
    virtual const std::vector<std::shared_ptr<IWindowContentController>>& ContentControllers() const = 0;
    virtual void
    SetContentControllers(std::vector<std::shared_ptr<IWindowContentController>> controllers) = 0;

protected:
    void OnUnload() override {
        for (const auto& content : Parts())
            content->OnUnload();
    }
    void OnSubscribe() override {
        for (const auto& content : Parts())
            content->OnSubscribe();
    }
    void OnUnsubscribe() override {
        for (const auto& content : Parts())
            content->OnUnsubscribe();
    }
    void OnShow(bool playAnimation, std::function<void()> onComplete) override {
        VaneUI::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
        for (const auto& content : Parts())
            content->ShowLogic();
    }
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override {
        (void)orientation;
        for (const auto& content : Parts())
            content->OnOrientationChanged();
    }
    void OnHide(bool playAnimation, std::function<void()> onComplete) override {
        for (const auto& content : Parts())
            content->HideLogic();
        VaneUI::AbstractWindowController<TView>::OnHide(playAnimation, std::move(onComplete));
    }

private:
    // A copy, so a part may change the list while it is visited.
    std::vector<std::shared_ptr<IWindowContentController>> Parts() const { return ContentControllers(); }
};

} // namespace Corvane::Tallyrun::GameUi
