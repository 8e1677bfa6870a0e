#include "game_ui/window/win/LegacyAbstractWidgetControllerAdapter.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"

namespace Corvane::Tallyrun::GameUi {

LegacyAbstractWidgetControllerAdapter::LegacyAbstractWidgetControllerAdapter(
    UiElements::AbstractWidgetController* widget, std::any data)
    : _widget(widget), _data(std::move(data)) {}

Engine::RectTransform* LegacyAbstractWidgetControllerAdapter::Transform() const {
    auto* widget = _widget.Get();
    return widget ? widget->rectTransform() : nullptr;
}

Engine::CanvasGroup* LegacyAbstractWidgetControllerAdapter::Group() const {
    auto* widget = _widget.Get();
    return widget ? widget->Group() : nullptr;
}

Engine::RectTransform* LegacyAbstractWidgetControllerAdapter::ContentParent() const {
    auto* widget = _widget.Get();
    return widget ? widget->ContentParent() : nullptr;
}

UiElements::WidgetAnimationType LegacyAbstractWidgetControllerAdapter::AnimationType() const {
    auto* widget = _widget.Get();
    return widget ? widget->AnimationType() : UiElements::WidgetAnimationType::Isolated;
}

bool LegacyAbstractWidgetControllerAdapter::HasAnimation() const {
    auto* widget = _widget.Get();
    return widget && widget->HasAnimation();
}

bool LegacyAbstractWidgetControllerAdapter::IsNeedFocusForAnimation() const {
    auto* widget = _widget.Get();
    return widget && widget->IsNeedFocusForAnimation();
}

Base::Event<>& LegacyAbstractWidgetControllerAdapter::OnShow() {
    auto* widget = _widget.Get();
    return widget ? widget->OnShow() : _orphanEvent;
}

Base::Event<>& LegacyAbstractWidgetControllerAdapter::OnHide() {
    auto* widget = _widget.Get();
    return widget ? widget->OnHide() : _orphanEvent;
}

void LegacyAbstractWidgetControllerAdapter::Subscribe() {
    if (auto* widget = _widget.Get())
        widget->Subscribe();
}

void LegacyAbstractWidgetControllerAdapter::Unsubscribe() {
    if (auto* widget = _widget.Get())
        widget->Unsubscribe();
}

void LegacyAbstractWidgetControllerAdapter::Show() {
    if (auto* widget = _widget.Get())
        widget->Show();
}

void LegacyAbstractWidgetControllerAdapter::Hide() {
    if (auto* widget = _widget.Get())
        widget->Hide();
}

std::shared_ptr<IAbstractWidgetController>
LegacyAbstractWidgetControllerAdapter::Instantiate(Engine::Transform* parent) const {
    auto* widget = _widget.Get();
    if (!widget) {
        throw Base::InvalidOperationException("The card's template is gone.");
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(widget->gameObject(), parent);
    auto* card = copy->GetComponent<UiElements::AbstractWidgetController>();
    return std::make_shared<LegacyAbstractWidgetControllerAdapter>(card, _data);
}

void LegacyAbstractWidgetControllerAdapter::Initialize() {
    if (auto* widget = _widget.Get())
        widget->Initialize(_data);
}

void LegacyAbstractWidgetControllerAdapter::LaunchAnimation(std::function<void()> onComplete) {
    if (auto* widget = _widget.Get()) {
        widget->LaunchAnimation(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

AbstractWidgetControllerWrapper::AbstractWidgetControllerWrapper(
    std::shared_ptr<IAbstractWidgetController> inner, std::int32_t order)
    : _inner(std::move(inner)), _order(order) {
    if (!_inner) {
        throw Base::ArgumentNullException("inner");
    }
}

} // namespace Corvane::Tallyrun::GameUi
