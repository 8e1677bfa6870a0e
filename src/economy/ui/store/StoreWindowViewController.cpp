/*
 * Forwards the store window's lifecycle steps to the page held by its view. Each step looks the
 * page up anew through Content() and skips the forwarding when there is no view or no page. The
 * page has no part in completing a show or hide: the completion callback goes to the base class
 * alone.
 */
#include "economy/ui/store/StoreWindowViewController.h"

#include "economy/ui/store/StoreWindowContent.h"
#include "ui/windows/IWindowsManager.h"

#include <any>

namespace Corvane::Tallyrun::Economy {

void StoreWindowView::DescribeCopy(Engine::CopyDescription<StoreWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>().Reference(&StoreWindowView::Content);
}

StoreWindowContent* StoreWindowViewController::Content() const {
    const StoreWindowView* view = View();
    return view ? view->Content.Get() : nullptr;
}

void StoreWindowViewController::OnInit() {
    if (auto* content = Content()) {
        content->OnInit(std::any());
    }
}

void StoreWindowViewController::OnSubscribe() {
    if (auto* content = Content()) {
        content->OnSubscribe();
    }
    // Set even when there is no page, so escape still leaves an empty window.
    Manager()->SetOnEscape([this] { Manager()->Back(); });
}

void StoreWindowViewController::OnUnsubscribe() {
    if (auto* content = Content()) {
        content->OnUnsubscribe();
    }
}

void StoreWindowViewController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (auto* content = Content()) {
        content->ShowLogic();
    }
    // The base step runs with or without a page, so the caller's completion callback is passed on
    // in both cases.
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
}

void StoreWindowViewController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    if (auto* content = Content()) {
        content->HideLogic();
    }
    WindowControllerBase::OnHide(playAnimation, std::move(onComplete));
}

void StoreWindowViewController::OnUnload() {
    if (auto* content = Content()) {
        content->OnUnload();
    }
}

void StoreWindowViewController::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    if (auto* content = Content()) {
        content->OnOrientationChanged();
    }
}

} // namespace Corvane::Tallyrun::Economy
