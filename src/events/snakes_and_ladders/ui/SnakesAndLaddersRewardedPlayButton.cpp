/*
 * Builds the play button's template and labels the button from its rewarded item. The builder
 * creates the button with its label and stores the label in `_text`, through which ConfigureButton
 * later writes the localized text.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRewardedPlayButton.h"

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "platform/rewarded/RewardedManager.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersRewardedPlayButton::ConfigureButton() {
    Engine::TextComponent* text = _text.Get();
    // Without a label or a manager the button keeps the text it has.
    if (text && _rewardedManager) {
        text->SetText(_rewardedManager->GetTextLocalized(_rewardedItem.ButtonOkKey));
    }
}

namespace {

Engine::GameObject* BuildPlayButton(Engine::Transform* parent) {
    using namespace UI::TemplateParts;
    auto* play = Core::EventKit::BuildTryButton<SnakesAndLaddersRewardedPlayButton>(
        "PlayButton", parent, Engine::Color::FromBytes(0x2F, 0x80, 0xED));
    Engine::GameObject* root = play->gameObject();
    Engine::GameObject* label = Node("Label", root->transform(), {0, 0}, {1, 1});
    // The builder sets no text, so the label has none of its own until ConfigureButton runs.
    play->_text = Label(label, 17, Engine::Color::white(), Engine::TextAlignmentOptions::Center);
    return root;
}

} // namespace

// Has to run before the button is asked for by its template name.
void RegisterRewardedPlayButton() {
    Engine::TemplateRegistry::Register<SnakesAndLaddersRewardedPlayButton>(
        SnakesAndLaddersRewardedPlayButton::TemplateName, BuildPlayButton);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
