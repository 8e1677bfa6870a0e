#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "game_ui/window/win/LegacyAbstractWidgetControllerAdapter.h"

namespace Corvane::Tallyrun::GameUi {

AbstractWidgetControllerAdapter::AbstractWidgetControllerAdapter(
    VaneUI::Widgets::AbstractWidgetController* widget,
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> data)
    : _widget(widget), _data(std::move(data)) {}

Engine::RectTransform* AbstractWidgetControllerAdapter::Transform() const {
    auto* widget = _widget.Get();
    return widget ? widget->rectTransform() : nullptr;
}

Engine::CanvasGroup* AbstractWidgetControllerAdapter::Group() const {
    auto* widget = _widget.Get();
    return widget ? widget->Group() : nullptr;
}

Engine::RectTransform* AbstractWidgetControllerAdapter::ContentParent() const {
    auto* widget = _widget.Get();
    return widget ? widget->ContentParent() : nullptr;
}

UiElements::WidgetAnimationType AbstractWidgetControllerAdapter::AnimationType() const {
    auto* widget = _widget.Get();
    return widget ? widget->AnimationType() : UiElements::WidgetAnimationType::Isolated;
}

bool AbstractWidgetControllerAdapter::HasAnimation() const {
    auto* widget = _widget.Get();
    return widget && widget->HasAnimation();
}

bool AbstractWidgetControllerAdapter::IsNeedFocusForAnimation() const {
    auto* widget = _widget.Get();
    return widget && widget->IsNeedFocusForAnimation();
}

Base::Event<>& AbstractWidgetControllerAdapter::OnShow() {
    auto* widget = _widget.Get();
    return widget ? widget->OnShow() : _orphanEvent;
}

Base::Event<>& AbstractWidgetControllerAdapter::OnHide() {
    auto* widget = _widget.Get();
    return widget ? widget->OnHide() : _orphanEvent;
}

void AbstractWidgetControllerAdapter::Subscribe() {
    if (auto* widget = _widget.Get())
        widget->Subscribe();
}

void AbstractWidgetControllerAdapter::Unsubscribe() {
    if (auto* widget = _widget.Get())
        widget->Unsubscribe();
}

void AbstractWidgetControllerAdapter::Show() {
    if (auto* widget = _widget.Get())
        widget->Show();
}

void AbstractWidgetControllerAdapter::Hide() {
    if (auto* widget = _widget.Get())
        widget->Hide();
}

std::shared_ptr<IAbstractWidgetController>
AbstractWidgetControllerAdapter::Instantiate(Engine::Transform* parent) const {
    auto* widget = _widget.Get();
    if (!widget) {
        throw Base::InvalidOperationException("The card's template is gone.");
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(widget->gameObject(), parent);
    auto* card = copy->GetComponent<VaneUI::Widgets::AbstractWidgetController>();
    return std::make_shared<AbstractWidgetControllerWrapper>(
        std::make_shared<AbstractWidgetControllerAdapter>(card, _data), 0);
}

void AbstractWidgetControllerAdapter::Initialize() {
    if (auto* widget = _widget.Get())
        widget->Initialize(_data);
}

void AbstractWidgetControllerAdapter::LaunchAnimation(std::function<void()> onComplete) {
    if (auto* widget = _widget.Get()) {
        widget->LaunchAnimation(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void AbstractWidgetControllerAdapter::SetWidgetPositionAnalytic(std::int32_t position) {
    if (_data && _data->AnalyticsData) {
        _data->AnalyticsData->WidgetPosition = position;
    }
}

} // namespace Corvane::Tallyrun::GameUi
