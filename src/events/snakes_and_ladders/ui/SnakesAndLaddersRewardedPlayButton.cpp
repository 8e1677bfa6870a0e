#include "events/snakes_and_ladders/ui/SnakesAndLaddersRewardedPlayButton.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "platform/rewarded/RewardedManager.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersRewardedPlayButton::Subscribe(std::function<void()> onClick,
                                                   std::function<void()> onTryUsed) {
    (void)onClick;
    _onClickCallback = std::move(onTryUsed);
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void SnakesAndLaddersRewardedPlayButton::Unsubscribe() {
    _onClickCallback = nullptr;
    _click.Reset();
}

void SnakesAndLaddersRewardedPlayButton::AutomaticClick() {
    OnClick();
}

void SnakesAndLaddersRewardedPlayButton::Lock() {
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(false);
}

void SnakesAndLaddersRewardedPlayButton::UnlockAndSetActual() {
    Lock();
}

void SnakesAndLaddersRewardedPlayButton::ConfigureButton() {
    Engine::TextComponent* text = _text.Get();
    if (text && _rewardedManager) {
        text->SetText(_rewardedManager->GetTextLocalized(_rewardedItem.ButtonOkKey));
    }
}

void SnakesAndLaddersRewardedPlayButton::OnClick() {
    if (_onClickCallback) {
        _onClickCallback();
    }
}

namespace {

Engine::GameObject* BuildPlayButton(Engine::Transform* parent) {
    using namespace UI::TemplateParts;
    Engine::GameObject* root = Engine::GameObject::Create("PlayButton", parent);
    root->rectTransform()->Stretch();
    auto* play = root->AddComponent<SnakesAndLaddersRewardedPlayButton>();
    Panel(root, Engine::Color::FromBytes(0x2F, 0x80, 0xED), nullptr, true);
    auto* button = root->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    play->_button = button;
    Engine::GameObject* label = Node("Label", root->transform(), {0, 0}, {1, 1});
    play->_text = Label(label, 17, Engine::Color::white(), Engine::TextAlignmentOptions::Center);
    return root;
}

} // namespace

void RegisterRewardedPlayButton() {
    Engine::TemplateRegistry::Register<SnakesAndLaddersRewardedPlayButton>(
        SnakesAndLaddersRewardedPlayButton::TemplateName, BuildPlayButton);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
