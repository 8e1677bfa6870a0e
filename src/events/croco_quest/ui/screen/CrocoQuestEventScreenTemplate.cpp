/*
 * Builds the race screen's object tree in code and registers the builder under the screen's
 * template name. The drawings are loaded once at registration and shared by the screens built
 * later, while the controller is looked up anew for each build. BuildScreen creates the view
 * controller first, then the frame and its blocks, and stores each part the screen needs in the
 * view controller's fields. The race area is left without a picture here.
 */
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenTemplate.h"

#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenElementWidthConfigurator.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenFader.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

#include <tuple>
#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Localization::ProjectFontStyle;
namespace P = Core::CommonPopupTemplateParts;

// The river the race crosses, from its sunlit top to its deep bottom,
// under the frame's shade.
GameObject* Backdrop(GameObject* root) {
    GameObject* backdrop = UI::TemplateParts::Node("Backdrop", root->transform(), {0, 0}, {1, 1});
    UI::TemplateParts::Fill(backdrop, Engine::Color::white());
    auto* gradient = backdrop->AddComponent<UiElements::UIGradient>();
    gradient->SetColors(Engine::Color::FromBytes(0x8F, 0xD8, 0xC8),
                        Engine::Color::FromBytes(0x1E, 0x5E, 0x86));
    // The frame already stands under the root when this runs, and siblings draw in order, so the
    // backdrop has to move to the front of the list to lie behind it.
    backdrop->transform()->SetAsFirstSibling();
    return backdrop;
}

// The race picture's drawings: its racers' figure, its crocodiles and its
// river's banks, islands, chest and a tablet's shore strips.
struct RaceDrawings {
    std::shared_ptr<Engine::Sprite> Racer;
    std::shared_ptr<Engine::Sprite> Crocodile;
    CrocoQuestRacePicture::RiverDrawings River;
};

// The braces fill RaceDrawings and RiverDrawings by position, and the members all share one type:
// swapping two names would still compile and show the wrong drawing. The river's order is start,
// island, finish, chest, lid, strip.
RaceDrawings LoadRaceDrawings(const std::filesystem::path& assets) {
    const auto drawing = [&assets](const char* name) { return Core::LoadEventPicture(assets, name); };
    return {drawing("racer"),
            drawing("crocodile_side"),
            {drawing("bank_start"), drawing("island"), drawing("bank_finish"), drawing("chest_body"),
             drawing("chest_lid"), drawing("shore_strip")}};
}

GameObject* BuildScreen(const std::function<CrocoQuestController*()>& controller,
                        const RaceDrawings& drawings, Engine::Transform* parent) {
    GameObject* root = P::Root("CrocoQuestEventScreen", parent);
    auto* screen = root->AddComponent<CrocoQuestEventScreenVc>();
    // Both an empty function and a null controller are accepted; the screen is then built without
    // SetUi being called.
    if (CrocoQuestController* module = controller ? controller() : nullptr) {
        screen->SetUi(module->Services().Ui);
    }
    // These copy shared pointers, so screens built from one registration use the same sprites.
    screen->_racer = drawings.Racer;
    screen->_crocodile = drawings.Crocodile;
    screen->_river = drawings.River;
    const P::Frame frame = P::MakeFrame(root, *screen);
    screen->_backdrop = Backdrop(root);
    screen->_canvas = frame.Canvas;
    frame.Body->SetSizeDelta({327, 620});

    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    title->SetAnchoredPosition({0, -32});
    screen->_title = P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold).Text;

    RectTransform* timerRt = P::TopBlock("Timer", frame.Body, 24);
    timerRt->SetAnchoredPosition({0, -76});
    GameObject* timerText = UI::TemplateParts::Node("Text", timerRt, {0, 0}, {1, 1});
    auto* timer = timerRt->gameObject()->AddComponent<Core::CommonUiTimer>();
    timer->_root = timerRt;
    // One line: the countdown sizes its text to the words. Set in code, it
    // mirrors back in the screen that mirrors itself for Arabic.
    timer->_text.Text = UI::TemplateParts::MirroredBack(
        UI::TemplateParts::Label(timerText, 16, P::TextColor(), Engine::TextAlignmentOptions::Center));
    timer->_textRt = timerText->rectTransform();
    screen->_timer = timer;

    // The levels won and the players still racing, side by side, each
    // under its label.
    RectTransform* progress = P::TopBlock("Progress", frame.Body, 44);
    progress->SetAnchoredPosition({0, -106});
    // Makes one half of the row, from `from` to `to` as fractions of its width. The value takes
    // the lower 55% of the height and the label the rest: about 24 and 20 of the row's 44. The
    // pair returns the label first, which the std::tie calls below rely on.
    const auto column = [progress](const char* name, float from, float to) {
        GameObject* half = UI::TemplateParts::Node(name, progress, {from, 0}, {to, 1});
        RectTransform* label =
            UI::TemplateParts::Node("Label", half->transform(), {0, 0.55f}, {1, 1})->rectTransform();
        RectTransform* value =
            UI::TemplateParts::Node("Text", half->transform(), {0, 0}, {1, 0.55f})->rectTransform();
        return std::pair{P::Text(label, 13, P::TextColor(), ProjectFontStyle::BodyDefault).Text,
                         P::Text(value, 17, P::TitleColor(), ProjectFontStyle::Title3Bold).Text};
    };
    std::tie(screen->_levelsLabel, screen->_progress) = column("Levels", 0, 0.5f);
    std::tie(screen->_playersLabel, screen->_players) = column("Players", 0.5f, 1);
    // Attaches a configurator that measures the body and resizes the row itself. Nothing is
    // resized here; that waits for a call to Configure. With the offset of 24, a body 327 wide
    // leaves 327 - 48 = 279 for both rows, while one 400 wide leaves 352, so the progress row
    // stops at 320 and the play button at 279.
    const auto fitted = [body = frame.Body](RectTransform* row, float most) {
        auto* configurator = row->gameObject()->AddComponent<CrocoQuestEventScreenElementWidthConfigurator>();
        configurator->_parent = body;
        configurator->_content = row;
        configurator->_maxSize = most;
        configurator->_minOffset = 24;
        return configurator;
    };
    screen->_progressWidth = fitted(progress, 320);

    // The water between the texts and the play button (its bottom follows
    // the button, higher on a tablet); the picture is drawn into it on the
    // show.
    GameObject* race = UI::TemplateParts::Node("Race", frame.Body, {0, 0}, {1, 1}, {-24, -240}, {0, -40});
    P::Rounded(race->rectTransform(), Engine::Color::FromBytes(0x3F, 0xA7, 0xD6));
    screen->_race = race->rectTransform();

    const auto play = P::Button("Play", frame.Body, {279, 50}, {0, 24}, P::ButtonFill(), P::ButtonText());
    screen->_play = play.Button;
    screen->_playLabel = play.Label;
    screen->_playWidth = fitted(play.Button->rectTransform(), 279);
    screen->_back = Core::EventKit::BackButton(
        UI::TemplateParts::Node("Close", frame.Body, {0, 1}, {0, 1}, {36, 36}, {26, -26}), P::ButtonFill());
    // The tutorial's "i", in the corner opposite the back button.
    const auto info =
        P::Button("Info", frame.Body, {36, 36}, {-26, -26}, P::ButtonFill(), P::ButtonText(), {1, 1});
    // With the pivot in the middle, the position (-26, -26) names the button's centre. Half of its
    // 36 is 18, which leaves a gap of 8 to the top and right edges.
    info.Button->rectTransform()->SetPivot({0.5f, 0.5f});
    info.Label->SetText("i");
    screen->_info = info.Button;
    // A pre-win screen closes itself: nothing to press.
    screen->_hiddenOnPreWin = {play.Button->gameObject(), info.Button->gameObject(),
                               screen->_back->gameObject()};

    // Over everything, off until a screen that fades opens.
    GameObject* fade = UI::TemplateParts::Node("Fader", root->transform(), {0, 0}, {1, 1});
    // The component sits on the root and not on the cover, so it stays active while the cover is
    // switched off.
    auto* fader = root->AddComponent<CrocoQuestEventScreenFader>();
    fader->_fade = fade;
    // This is the same colour as the backdrop's deep end; change the two together to keep them
    // matched.
    fader->_graphic = UI::TemplateParts::Fill(fade, Engine::Color::FromBytes(0x1E, 0x5E, 0x86), true);
    fader->_hideFadeDuration = 0.1F;
    fader->_showFadeDuration = 0.1F;
    fade->SetActive(false);
    screen->_fader = fader;
    return root;
}

} // namespace

void RegisterEventScreen(std::function<CrocoQuestController*()> controller,
                         const std::filesystem::path& assets) {
    // The capture runs LoadRaceDrawings right away, so the `assets` reference is not needed after
    // this call returns. The stored function owns copies of the controller getter and the
    // drawings, which keeps the loaded sprites alive between screens.
    Engine::TemplateRegistry::Register<CrocoQuestEventScreenVc>(
        EventScreenTemplateName,
        [controller, drawings = LoadRaceDrawings(assets)](Engine::Transform* parent) {
            return BuildScreen(controller, drawings, parent);
        });
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
