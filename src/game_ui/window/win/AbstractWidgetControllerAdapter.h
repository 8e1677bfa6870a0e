#pragma once

#include <memory>

#include "engine/Object.h"
#include "game_ui/window/win/IAbstractWidgetController.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"

namespace Corvane::Tallyrun::GameUi {

// A card of the widget kit with its data, as a card entry. The data object
// is shared with every entry Instantiate makes, never copied.
class AbstractWidgetControllerAdapter final : public IAbstractWidgetController {
public:
    AbstractWidgetControllerAdapter(VaneUI::Widgets::AbstractWidgetController* widget,
                                    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> data);

    Engine::Behaviour* WidgetInstance() const override { return _widget.Get(); }
    Engine::RectTransform* Transform() const override;
    Engine::CanvasGroup* Group() const override;
    Engine::RectTransform* ContentParent() const override;
    UiElements::WidgetAnimationType AnimationType() const override;
    bool HasAnimation() const override;
    bool IsNeedFocusForAnimation() const override;
    Base::Event<>& OnShow() override;
    Base::Event<>& OnHide() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    std::shared_ptr<IAbstractWidgetController> Instantiate(Engine::Transform* parent) const override;
    void Initialize() override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    // Data without analytics records nothing.
    void SetWidgetPositionAnalytic(std::int32_t position) override;
    std::int32_t Order() const override { return 0; }

    const std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData>& Data() const { return _data; }

private:
    Engine::Handle<VaneUI::Widgets::AbstractWidgetController> _widget;
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> _data;
    // Raised for nobody once the card is gone.
    Base::Event<> _orphanEvent;
};

} // namespace Corvane::Tallyrun::GameUi
