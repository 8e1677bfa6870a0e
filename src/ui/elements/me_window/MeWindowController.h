#pragma once

#include "base/Subscription.h"
#include "engine/Routine.h"
#include "ui/elements/me_window/MeWindowElementModel.h"
#include "ui/elements/me_window/MeWindowGroupsController.h"
#include "ui/elements/me_window/MeWindowSettings.h"
#include "ui/elements/me_window/MeWindowView.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::UiElements {

class ToastController;

// The Me window: one model per element (matched by the identity of its
// settings object), its control in the list, and its page, which slides
// over the list on phones and stands beside it on tablets. A host's
// subclass that extends OnShow, OnSubscribe or OnUnsubscribe calls these.
class MeWindowController : public VaneUI::AbstractWindowController<MeWindowView>,
                           public VaneUI::IOpen<MeWindowSettings> {
public:
    static constexpr const char* DefaultScreenId = "me";

    std::string ScreenId() const override;
    // Before the window is shown or subscribed. Requires a sender.
    void Open(const MeWindowSettings& settings) override;

    // The element whose page is open, or was open when the window hid.
    const MeWindowElementModelPtr& CurrentModel() const { return _currentModel; }
    const std::vector<MeWindowElementModelPtr>& Models() const { return _models; }
    // Usable from the sender's GetElementsSettings on; null without a
    // toast template.
    ToastController* ToastInstance() const;
    MeWindowView* MeView() const { return View(); }

    // The window system's escape action while subscribed.
    void Back();

protected:
    void OnUnload() override;
    void OnSubscribe() override;
    void OnInit() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;

private:
    void SpawnNewElements();
    void DespawnRemovedElements();
    void OnRequestUpdateLayout();
    void OpenElementIfNeeded();
    bool ShouldResetCurrentElement() const;
    bool IsDefault(const MeWindowElementModel& model) const;
    void TryShowContent(const MeWindowElementModelPtr& model);
    void OpenContentTablet(const MeWindowElementModelPtr& model);
    void OpenContentPhone(const MeWindowElementModelPtr& model);
    void OnPressActionInner(MeWindowElementModel& model);
    void OnContentBackClick();
    void OnHideAnimationCompleted();
    void OrientationChangeUpdateLayout();
    void StopOrientationRoutine();
    void ShowHeaderFor(const MeWindowElementModel& model);
    void SubscribePage(const MeWindowElementModel& model);
    void UnsubscribePage(const MeWindowElementModel& model);
    std::optional<MeWindowElementContentPaddingSettings> CurrentPadding() const;

    std::shared_ptr<IMeWindowAppStateSender> _sender;
    std::vector<TabBarButtonType> _tabBarButtons;
    bool _shouldReopenContent = false;
    std::optional<std::string> _screenId;
    MeWindowLayoutSettings _layoutSettings;
    MeWindowElementsSettings _elementsSettings;
    std::vector<MeWindowElementModelPtr> _models;
    std::unique_ptr<MeWindowGroupsController> _groupsController;
    MeWindowElementModelPtr _currentModel;
    bool _isCurrentContentSubscribed = false;
    std::optional<Engine::Coroutine> _orientationRoutine;
    Base::Subscription _requestUpdate;
    Base::Subscription _themeChanged;
    // Lets completions that outlive the controller do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::UiElements
