/*
 * Builds the cup window's object tree in code and makes it available under the window's template
 * name. BuildWindow creates the parts from the background to the toast layer and stores each one
 * the window animates in its handle. Positions are fixed here, while the alphas and the cup's
 * flight belong to DailyChallengeCupWindow. Register ties the builder to the name, and AddTo
 * refers to the window by that name alone, so registration must come before anything is built from
 * it.
 */
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindowTemplate.h"

#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImageTemplate.h"
#include "daily_challenge/ui/cup_window/DailyChallengeCupWindow.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/elements/effects/CelebrationConfetti.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

#include <string>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCupWindowTemplate {

namespace {

using DailyChallengeShapes::Picture;
using DailyChallengeShapes::Themed;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;
namespace Palette = UI::TemplateParts::Palette;

constexpr int RayCount = 12;

GameObject* BuildWindow(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("DailyChallengeCupWindow", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* window = root->AddComponent<DailyChallengeCupWindow>();
    window->_rect = root->rectTransform();

    GameObject* background = Node("Background", root->transform(), {0, 0}, {1, 1});
    // The win screen's texts read on the calendar's own page colour.
    Color back = Themed("back_calendar_month", Palette::Paper);
    // The page colour is kept just short of opaque. The window fades the CanvasGroup from 0 to 1,
    // and the two multiply, so the finished background stands at 0.97.
    back.a = 0.97f;
    Fill(background, back, true);
    window->_background = background->AddComponent<Engine::CanvasGroup>();

    // The rays turn about the cup's final place, above the middle.
    GameObject* rays = Node("Rays", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 90});
    // OnInit collects every Image below this node as a ray, so other pictures do not belong under
    // it.
    window->_raysParent = rays->rectTransform();
    for (int i = 0; i < RayCount; ++i) {
        GameObject* ray = Node(("Ray" + std::to_string(i)).c_str(), rays->transform(), {0.5f, 0.5f},
                               {0.5f, 0.5f}, {8, 380});
        // Each bar runs through the centre and shows on both sides, so half a turn is enough: 12
        // bars at 15 degree steps look like 24 rays. Over a full turn, bar 6 would stand at 180
        // degrees and cover bar 0.
        ray->rectTransform()->SetLocalEulerAngles({0, 0, i * 180.0f / RayCount});
        Fill(ray, Color(1, 1, 1, 0));
    }
    GameObject* flares = Node("Flares", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 90});
    for (int i = 0; i < 2; ++i) {
        // The second disc is larger and fainter: 220 units at alpha 0.25, then 300 at 0.15. The
        // group added below carries the fade, so these alphas remain the upper limit.
        GameObject* flare = Node(("Flare" + std::to_string(i)).c_str(), flares->transform(), {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {220.0f + 80 * i, 220.0f + 80 * i});
        Picture(flare, DailyChallengeShapes::Disc(128), Color(1, 0.95f, 0.7f, 0.25f - 0.1f * i));
        window->_flares.emplace_back(flare->AddComponent<Engine::CanvasGroup>());
    }

    // The cup lands on the anchored position of its place, inside it.
    GameObject* cupArea = Node("CupArea", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 90});
    GameObject* cupRect = Node("CupRect", cupArea->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    window->_cupRect = cupRect->rectTransform();
    // Built under the root and not inside CupRect, because the flight starts at a place given for
    // the whole window. PlayShowSequence moves it into CupRect.
    DailyChallengeCupImage* cup = DailyChallengeCupImageTemplate::Build(
        root->transform(), {200, 200}, Awards::AwardResourceType::Fullscreen);
    window->_dailyChallengeCupImage = cup;
    // The outer object moves and resizes, while this inner picture takes the colour from locked to
    // unlocked.
    window->_cupImage = cup->_image;

    // Stretched across the window with 24 units free on each side. It is 140 high and centred 110
    // below the middle, so it reaches from -40 to -180; the landed cup ends at 90 - 100 = -10,
    // which leaves a gap of 30.
    GameObject* column = Node("Texts", root->transform(), {0, 0.5f}, {1, 0.5f}, {-48, 140}, {0, -110});
    window->_verticalLayoutGroupRect = column->rectTransform();
    GameObject* title = Node("Title", column->transform(), {0, 1}, {1, 1}, {0, 40});
    // With the pivot on its upper edge the title hangs from the top of the column and fills the
    // first 40 units.
    title->rectTransform()->SetPivot({0.5f, 1});
    window->_title = UI::TemplateParts::KeyedLabel(title, "dc_get_award_title", 30, Color::white());
    window->_title.Get()->SetFontStyle(Engine::FontStyles::Bold);
    // Takes what the title leaves: 140 - 48 = 92 units, moved down by 24 so that it starts 8 below
    // the title.
    GameObject* description = Node("Description", column->transform(), {0, 0}, {1, 1}, {0, -48}, {0, -24});
    // A plain label without a key, since PlayShow writes the month's sentence into it.
    window->_description =
        UI::TemplateParts::Label(description, 18, Color::white(), TextAlignmentOptions::Center);
    window->_description.Get()->SetEnableWordWrapping(true);

    GameObject* buttons = Node("Buttons", root->transform(), {0.5f, 0}, {0.5f, 0}, {240, 56}, {0, 96});
    // The group sits on the button's parent, so one alpha fades the button with its label.
    window->_buttonGroup = buttons->AddComponent<Engine::CanvasGroup>();
    UI::VaneButton* collect = UI::TemplateParts::KeyedButton(
        Node("CollectButton", buttons->transform(), {0, 0}, {1, 1}), Themed("dc_play_button", Palette::Blue),
        Color::white(), "dc_get_award_collect", 20);
    window->_buttonCollect = &collect->Button();

    GameObject* toasts = Node("Toasts", root->transform(), {0, 0}, {1, 1});
    // Empty at first; the toast is built in here when one is first needed.
    window->_content = toasts->rectTransform();
    window->_windowCanvases.emplace_back(root->GetComponent<Engine::Canvas>());
    // Stored as builders, so no particles exist until a show plays them. They capture nothing, so
    // copies of the window can share them.
    window->_particleSystemPortraitTemplate = [](Engine::Transform* at) {
        return UiElements::CelebrationConfetti::Build(at, false);
    };
    window->_particleSystemLandscapeTemplate = [](Engine::Transform* at) {
        return UiElements::CelebrationConfetti::Build(at, true);
    };
    return root;
}

} // namespace

void Register() {
    Engine::TemplateRegistry::Register<DailyChallengeCupWindow>(DailyChallengeCupWindow::TemplateName,
                                                                BuildWindow);
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    const auto window = Engine::TemplateReference::ByName(DailyChallengeCupWindow::TemplateName);
    settings.Phone().AddViewController(window);
    settings.Tablet().AddViewController(window);
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCupWindowTemplate
