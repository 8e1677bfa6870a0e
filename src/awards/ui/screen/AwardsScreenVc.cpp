/*
 * Runs the awards window by passing each window event on to the header and content, and closes it
 * through one path, OnDone. Bind stores the manager and services before OnInit hands the content
 * its data; Open supplies the transition used later for closing. The close buttons reach OnDone
 * through the callback given in OnInit, the escape key through the windows manager. Both are
 * hooked up only while the screen is subscribed.
 */
#include "awards/ui/screen/AwardsScreenVc.h"

#include "awards/Analytics.h"
#include "awards/ui/rows/IAwardsListServices.h"
#include "awards/ui/screen/AwardsHeaderPanel.h"
#include "awards/ui/screen/AwardsWindowContent.h"
#include "ui/elements/VaneTransition.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Awards::UI {

void AwardsScreenVc::DescribeCopy(Engine::CopyDescription<AwardsScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&AwardsScreenVc::_headerPanel)
        .Reference(&AwardsScreenVc::_awardsWindowContent)
        .Field(&AwardsScreenVc::_awardManager)
        .Field(&AwardsScreenVc::_services);
}

std::shared_ptr<VaneUI::IWindowTransition> AwardsScreenVc::DefaultCloseTransition() {
    return std::make_shared<UiElements::VaneTransition>(UiElements::VaneTransitionType::Back,
                                                        UiElements::VaneTransitionDirection::UpToDown);
}

// Must run before OnInit, which copies _awardManager into the content's data.
void AwardsScreenVc::Bind(AwardsManager& manager, IAwardsListServices& services) {
    _awardManager = &manager;
    _services = &services;
    if (AwardsWindowContent* content = Content()) {
        content->Bind(manager, services);
    }
}

void AwardsScreenVc::OnInit() {
    if (AwardsWindowContent* content = Content()) {
        // The null last member names no other toast, so the content keeps the one its template
        // set.
        content->OnInit(AwardsWindowContentData{_awardManager, [this] { OnDone(); }, nullptr});
    }
}

void AwardsScreenVc::Open(const AwardsScreenData& data) {
    _data = data;
    _opened = true;
    if (!_data.CloseTransition) {
        _data.CloseTransition = DefaultCloseTransition();
    }
}

void AwardsScreenVc::ShowLogic(std::function<void()> onComplete) {
    // A screen shown without Open gets default data here, so the header setup and OnDone still
    // have a close transition to work with.
    if (!_opened) {
        Open(AwardsScreenData{});
    }
    if (AwardsHeaderPanel* header = _headerPanel.Get()) {
        header->Setup(_data.IsBackButtonType);
    }
    if (AwardsWindowContent* content = Content()) {
        content->ShowLogic();
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void AwardsScreenVc::HideLogic(std::function<void()> onComplete) {
    if (AwardsWindowContent* content = Content()) {
        content->HideLogic();
    }
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void AwardsScreenVc::OnSubscribe() {
    if (AwardsWindowContent* content = Content()) {
        content->OnSubscribe();
    }
    // Set even when the content has no tabs and listens to nothing, so an empty screen can still
    // be closed with the key.
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { OnDone(); });
    }
}

void AwardsScreenVc::OnUnsubscribe() {
    if (AwardsWindowContent* content = Content()) {
        content->OnUnsubscribe();
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // The handler captures this, so it must not stay with the manager once the screen stops
        // listening.
        manager->SetOnEscape(nullptr);
    }
}

void AwardsScreenVc::OnUnload() {
    if (AwardsWindowContent* content = Content()) {
        content->OnUnload();
    }
    AbstractWindowViewController::OnUnload();
}

void AwardsScreenVc::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    if (AwardsWindowContent* content = Content()) {
        content->OnOrientationChanged();
    }
}

// Going back comes first and the toast follows, so it leaves during the transition. The fallback
// covers a close before any Open, when _data holds no transition.
void AwardsScreenVc::OnDone() {
    if (_services) {
        _services->PlayClick();
    }
    Analytics::Action(Analytics::AwardsActions::back);
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back(_data.CloseTransition ? _data.CloseTransition : DefaultCloseTransition());
    }
    if (AwardsWindowContent* content = Content()) {
        content->BeforeHideWithTransition();
    }
}

} // namespace Corvane::Awards::UI
