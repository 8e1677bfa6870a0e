/*
 * Builds the event screen's object tree in code and registers the builder under the screen's
 * template name. The parts are laid out from the top of the body down: title, countdown, progress
 * text, the race area and the play button, with the cross and the info button in the corners. Each
 * is stored in a field of the screen component, which fills in the content when it opens. The race
 * area stays an empty coloured panel here.
 */
#include "events/croco_quest/ui/CrocoQuestEventScreenTemplate.h"

#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/controller/CrocoQuestController.h"
#include "events/croco_quest/ui/CrocoQuestEventScreenVc.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Localization::ProjectFontStyle;
namespace P = Core::CommonPopupTemplateParts;

GameObject* BuildScreen(const std::function<CrocoQuestController*()>& controller, Engine::Transform* parent) {
    GameObject* root = P::Root("CrocoQuestEventScreen", parent);
    auto* screen = root->AddComponent<CrocoQuestEventScreenVc>();
    // The getter is asked at each build. If it is empty or returns null, the screen is still
    // built, just without the module's Ui.
    if (CrocoQuestController* module = controller ? controller() : nullptr) {
        screen->SetUi(module->Services().Ui);
    }
    const P::Frame frame = P::MakeFrame(root, *screen);
    screen->_canvas = frame.Canvas;
    frame.Body->SetSizeDelta({327, 620});

    // The three text blocks are placed by hand: the title takes 32 to 62 below the top, the timer
    // 76 to 100 and the progress 112 to 152. Changing one height means moving the blocks below it.
    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    title->SetAnchoredPosition({0, -32});
    screen->_title = P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold).Text;

    RectTransform* timerRt = P::TopBlock("Timer", frame.Body, 24);
    timerRt->SetAnchoredPosition({0, -76});
    GameObject* timerText = UI::TemplateParts::Node("Text", timerRt, {0, 0}, {1, 1});
    // The timer component sits on the block and the text on a child, so the timer gets both the
    // whole block as its root and the text's own rectangle.
    auto* timer = timerRt->gameObject()->AddComponent<Core::CommonUiTimer>();
    timer->_root = timerRt;
    // One line: the countdown sizes its text to the words.
    timer->_text.Text =
        UI::TemplateParts::Label(timerText, 16, P::TextColor(), Engine::TextAlignmentOptions::Center);
    timer->_textRt = timerText->rectTransform();
    screen->_timer = timer;

    RectTransform* progress = P::TopBlock("Progress", frame.Body, 40);
    progress->SetAnchoredPosition({0, -112});
    screen->_progress = P::Text(progress, 16, P::TextColor(), ProjectFontStyle::BodyDefault).Text;

    // The water between the texts and the play button; the picture is drawn
    // into it on the show.
    GameObject* race = UI::TemplateParts::Node("Race", frame.Body, {0, 0}, {1, 1}, {-24, -240}, {0, -40});
    // The race node stretches with the body and is smaller by 24 and 240: in a body of 327 by 620
    // it is 303 by 380, which leaves room for the texts above and the play button below.
    P::Rounded(race->rectTransform(), Engine::Color::FromBytes(0x3F, 0xA7, 0xD6));
    screen->_race = race->rectTransform();

    const auto play = P::Button("Play", frame.Body, {279, 50}, {0, 24}, P::ButtonFill(), P::ButtonText());
    screen->_play = play.Button;
    screen->_playLabel = play.Label;
    screen->_back = P::Cross(frame.Body);
    // The tutorial's "i", in the corner opposite the cross.
    const auto info =
        P::Button("Info", frame.Body, {36, 36}, {26, -26}, P::ButtonFill(), P::ButtonText(), {0, 1});
    // The pivot is moved to the centre, so the offset of 26 gives the button's middle: 36 wide, it
    // covers 8 to 44 from the left and from the top.
    info.Button->rectTransform()->SetPivot({0.5f, 0.5f});
    info.Label->SetText("i");
    screen->_info = info.Button;
    return root;
}

} // namespace

// The lambda keeps its own copy of the getter, which lives as long as the registered template
// does.
void RegisterEventScreen(std::function<CrocoQuestController*()> controller) {
    Engine::TemplateRegistry::Register<CrocoQuestEventScreenVc>(
        EventScreenTemplateName,
        [controller](Engine::Transform* parent) { return BuildScreen(controller, parent); });
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
