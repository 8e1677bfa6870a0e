#include "events/water_sort/ui/WaterSortRewardedAdButton.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortRewardedAdButton::Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) {
    (void)onClick;
    _onClickCallback = std::move(onTryUsed);
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void WaterSortRewardedAdButton::Unsubscribe() {
    _onClickCallback = nullptr;
    _click.Reset();
}

void WaterSortRewardedAdButton::AutomaticClick() {
    OnClick();
}

void WaterSortRewardedAdButton::Lock() {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(false);
    }
}

void WaterSortRewardedAdButton::UnlockAndSetActual() {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(true);
    }
}

void WaterSortRewardedAdButton::OnClick() {
    if (_onClickCallback) {
        _onClickCallback();
    }
}

namespace {

Engine::GameObject* BuildAdButton(Engine::Transform* parent) {
    using namespace UI::TemplateParts;
    Engine::GameObject* root = Engine::GameObject::Create("WaterSortAdButton", parent);
    root->rectTransform()->Stretch();
    auto* ad = root->AddComponent<WaterSortRewardedAdButton>();
    Panel(root, Engine::Color::FromBytes(0x1E, 0x9E, 0xC8), nullptr, true);
    auto* button = root->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    ad->_button = button;
    return root;
}

} // namespace

void RegisterWaterSortRewardedAdButton() {
    Engine::TemplateRegistry::Register<WaterSortRewardedAdButton>(WaterSortRewardedAdButton::TemplateName,
                                                                  BuildAdButton);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
