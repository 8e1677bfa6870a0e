#pragma once

#include "engine/Object.h"
#include "game_ui/window/WindowContentPage.h"
#include "game_ui/window/api/IWindowContentController.h"

namespace Corvane::Tallyrun::GameUi {

// A content part whose steps go to a content page of the view. The page is
// an engine object: once it is destroyed the steps do nothing.
template <typename TContent> class AbstractWindowContentController : public IWindowContentController {
public:
    explicit AbstractWindowContentController(TContent* view) : _view(view) {}

    void OnInit(const std::any& data) override {
        if (auto* view = View())
            view->OnInit(data);
    }
    void OnSubscribe() override {
        if (auto* view = View())
            view->OnSubscribe();
    }
    void OnUnsubscribe() override {
        if (auto* view = View())
            view->OnUnsubscribe();
    }
    void ShowLogic() override {
        if (auto* view = View())
            view->ShowLogic();
    }
    void HideLogic() override {
        if (auto* view = View())
            view->HideLogic();
    }
    void OnUnload() override {
        if (auto* view = View())
            view->OnUnload();
    }
    void OnOrientationChanged() override {
        if (auto* view = View())
            view->OnOrientationChanged();
    }

    // Null once the page was destroyed.
    TContent* View() const { return _view.Get(); }

private:
    Engine::Handle<TContent> _view;
};

} // namespace Corvane::Tallyrun::GameUi
