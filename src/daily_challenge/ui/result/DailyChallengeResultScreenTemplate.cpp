#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"

#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenTemplate {

namespace {

using DailyChallengeShapes::Themed;
using Engine::Color;
using Engine::GameObject;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;
namespace Palette = UI::TemplateParts::Palette;

Engine::Button* AddButton(GameObject* row, const char* name, const char* key, Color fill,
                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    UI::VaneButton* button = UI::TemplateParts::KeyedButton(
        Node(name, row->transform(), anchorMin, anchorMax), fill, Color::white(), key, 20);
    return &button->Button();
}

template <typename Screen> GameObject* Build(Engine::Transform* parent, const char* name) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<Screen>();

    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Themed("back_calendar_month", Palette::Paper),
         true);
    GameObject* title = Node("Title", root->transform(), {0, 0.5f}, {1, 0.5f}, {-48, 80}, {0, 120});
    screen->_title = UI::TemplateParts::Label(title, 34, Themed("text_calendar_month_info", Palette::Ink),
                                              Engine::TextAlignmentOptions::Center);
    screen->_title.Get()->SetFontStyle(Engine::FontStyles::Bold);

    GameObject* buttons = Node("Buttons", root->transform(), {0.5f, 0}, {0.5f, 0}, {300, 56}, {0, 120});
    const Color blue = Themed("dc_play_button", Palette::Blue);
    if (screen->IsWin()) {
        screen->_continueButton =
            AddButton(buttons, "ContinueButton", "dc_win_screen_continue", blue, {0, 0}, {1, 1});
    } else {
        screen->_backButton =
            AddButton(buttons, "BackButton", "dc_lose_screen_back", Palette::Muted, {0, 0}, {0.48f, 1});
        screen->_retryButton =
            AddButton(buttons, "RetryButton", "dc_lose_screen_retry", blue, {0.52f, 0}, {1, 1});
    }
    return root;
}

} // namespace

void Register() {
    Engine::TemplateRegistry::Register<DailyChallengeWinScreenTallyrun>(
        DailyChallengeWinScreenTallyrun::TemplateName, [](Engine::Transform* parent) {
            return Build<DailyChallengeWinScreenTallyrun>(parent, "DailyChallengeWinScreen");
        });
    Engine::TemplateRegistry::Register<DailyChallengeLoseScreenTallyrun>(
        DailyChallengeLoseScreenTallyrun::TemplateName, [](Engine::Transform* parent) {
            return Build<DailyChallengeLoseScreenTallyrun>(parent, "DailyChallengeLoseScreen");
        });
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    for (const char* name :
         {DailyChallengeWinScreenTallyrun::TemplateName, DailyChallengeLoseScreenTallyrun::TemplateName}) {
        const auto window = Engine::TemplateReference::ByName(name);
        settings.Phone().AddViewController(window);
        settings.Tablet().AddViewController(window);
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenTemplate
