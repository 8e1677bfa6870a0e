#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/widgets/AbstractWidgetController.h"

#include <memory>

namespace Corvane::Engine {
class LayoutElement;
}

namespace Corvane::VaneUI::Widgets {

class VaneAbstractWidgetContent;
class VaneWidgetButton;
class VaneWidgetTimer;
struct VaneAbstractWidgetContentData;
struct VaneBaseWidgetData;

// The standard card: a header of HeaderHeight, an optional countdown and
// button, and a body it makes once from the data's template. It lays itself
// out through its layout element (preferred and minimum height). Data of
// another type leaves it shown without a body; a body that refuses its data
// hides it.
class VaneBaseWidgetController : public AbstractWidgetController {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneBaseWidgetController>& d);

    Engine::Handle<Engine::CanvasGroup> CanvasGroup;
    Engine::Handle<Engine::RectTransform> ContentParentRect;
    Engine::Handle<Engine::RectTransform> RootRect;
    Engine::Handle<Engine::RectTransform> InternalContentParentRect;
    Engine::Handle<VaneWidgetButton> Button;
    Engine::Handle<VaneWidgetTimer> Timer;
    Engine::Handle<Engine::LayoutElement> LayoutElement;
    float HeaderHeight = 36;
    // Also sizes RootRect to the card's height.
    bool UpdateRectHeight = false;

    Engine::CanvasGroup* Group() override { return CanvasGroup.Get(); }
    Engine::RectTransform* ContentParent() override { return ContentParentRect.Get(); }
    bool HasAnimation() const override;
    bool IsNeedFocusForAnimation() const override;
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void Initialize(std::shared_ptr<VaneAbstractWidgetControllerData> data) override;
    void OnOrientationChanged() override;
    void OnWidgetTerminationRequest(const VaneWidgetId& id) override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    bool GetWidgetStateOnShow() override;
    void OnScreenShow() override;
    void OnScreenHide() override;

    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    VaneAbstractWidgetContent* Content() const { return _content.Get(); }
    const std::shared_ptr<VaneBaseWidgetData>& Data() const { return _data; }
    // Lays the card out again from its body's height.
    virtual void UpdateLayout();

protected:
    // Subclasses hook their own listeners here.
    virtual void InternalSubscribe() { _isInternalSubscribed = true; }
    virtual void InternalUnsubscribe() { _isInternalSubscribed = false; }
    virtual VaneAbstractWidgetContent* CreateContent(VaneAbstractWidgetContent* contentTemplate,
                                                     std::shared_ptr<VaneAbstractWidgetContentData> data);
    virtual void OnContentHideRequest() { Hide(); }
    void OnDestroy() override;

private:
    std::shared_ptr<VaneBaseWidgetData> _data;
    Engine::Handle<VaneAbstractWidgetContent> _content;
    bool _isInternalSubscribed = false;
    Base::Event<> _onShow;
    Base::Event<> _onHide;
    Base::Subscription _contentHide;
};

} // namespace Corvane::VaneUI::Widgets
