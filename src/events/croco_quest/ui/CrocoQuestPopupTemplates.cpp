/*
 * Builds the popups and popup contents as object trees in code and registers each builder with the
 * template registry under its name. RegisterPopups loads the two drawings once and hands them to
 * the builders that need them, along with the controller getter for the two popups. A popup
 * builder makes the root, adds the popup component, binds the framework's UI, makes the frame and
 * then its blocks, storing each part in the popup's handles. The scaler comes last, because it is
 * given rectangles made on the way.
 */
#include "events/croco_quest/ui/CrocoQuestPopupTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/ui/CrocoQuestFinishPopupContent.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupScaler.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupVc.h"
#include "events/croco_quest/ui/CrocoQuestRewardedPopupContent.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupScaler.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupVc.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/EventKitPopupParts.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Localization::ProjectFontStyle;
namespace P = Core::CommonPopupTemplateParts;

// The fill behind the drawings. It stays visible wherever a drawing, kept to its proportions,
// leaves its block uncovered.
constexpr Color Water = Color::FromBytes(0x4F, 0xC3, 0xF7);
// Serves both as the crocodile drawing's tint and as the plain fill that stands in for the
// drawing.
constexpr Color Croco = Color::FromBytes(0x2E, 0x7D, 0x32);

// The timer component goes on the block and the label on a child stretched over it, so the timer's
// root is the whole block and not just the text.
Core::CommonUiTimer* Countdown(RectTransform* block) {
    GameObject* text = UI::TemplateParts::Node("Text", block, {0, 0}, {1, 1});
    auto* timer = block->gameObject()->AddComponent<Core::CommonUiTimer>();
    timer->_root = block;
    // Turned back in a right-to-left window, as the popups' other labels are.
    timer->_text.Text = UI::TemplateParts::MirroredBack(
        UI::TemplateParts::Label(text, 16, P::TextColor(), Engine::TextAlignmentOptions::Center));
    timer->_textRt = text->rectTransform();
    return timer;
}

// The game's drawings the popups stand on the water; any may be null.
struct PopupDrawings {
    std::shared_ptr<Engine::Sprite> Crocodile;
    std::shared_ptr<Engine::Sprite> Waves;
};

// `sprite` tinted `color` across `block`, keeping its proportions; null
// without the sprite.
GameObject* DrawnOn(RectTransform* block, const std::shared_ptr<Engine::Sprite>& sprite,
                    Engine::Color color) {
    // Callers use this null: Picture falls back to a fill, and the pause popup keeps it as having
    // no drawing.
    if (!sprite) {
        return nullptr;
    }
    // The drawing is a child of its own, so an image on the block itself keeps its fill behind it.
    GameObject* drawing = UI::TemplateParts::Node("Drawing", block, {0, 0}, {1, 1});
    auto* image = drawing->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // Without this the drawing would be stretched to the block's shape.
    image->SetPreserveAspect(true);
    return drawing;
}

// A picture block: the game's crocodile, or a plain fill of its green
// without the drawing.
RectTransform* Picture(const char* name, RectTransform* body, float height,
                       const std::shared_ptr<Engine::Sprite>& crocodile) {
    RectTransform* block = P::TopBlock(name, body, height);
    // Just one of the two is made: with a drawing the block gets no fill of its own, so whatever
    // lies behind the block shows around the crocodile.
    if (!DrawnOn(block, crocodile, Croco)) {
        block->gameObject()->AddComponent<Engine::Image>()->SetColor(Croco);
    }
    return block;
}

// The controller is asked for at build time, since it may not exist yet when the templates are
// registered. An empty getter and a getter returning null both leave the popup without a SetUi
// call.
template <class Popup> void BindUi(const std::function<CrocoQuestController*()>& controller, Popup& popup) {
    if (CrocoQuestController* module = controller ? controller() : nullptr) {
        popup.SetUi(module->Services().Ui);
    }
}

GameObject* BuildPause(const std::function<CrocoQuestController*()>& controller,
                       const PopupDrawings& drawings, Engine::Transform* parent) {
    GameObject* root = P::Root("CrocoQuestPausePopup", parent);
    auto* popup = root->AddComponent<CrocoQuestPausePopupVc>();
    BindUi(controller, *popup);
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    frame.Body->SetSizeDelta({327, 472});

    const auto [title, titleText] = Core::EventKit::PopupTitle(frame.Body, 28, 24);
    popup->_textTitle = titleText;
    RectTransform* timer = P::TopBlock("Timer", frame.Body, 24);
    popup->_timer = Countdown(timer);
    RectTransform* content = P::TopBlock("Content", frame.Body, 160);
    popup->_content = content->gameObject()->AddComponent<Engine::Image>();
    popup->_content->SetColor(Water);
    // Kept apart from `_content`, so the popup can swap between the settings' picture and this
    // drawing. Null when the crocodile did not load, which leaves the plain water.
    popup->_drawing = DrawnOn(content, drawings.Crocodile, Croco);
    const auto [description, descriptionText] = Core::EventKit::PopupText("Description", frame.Body, 60);
    popup->_textDescription = descriptionText;
    const auto ok = Core::EventKit::MainButton("Ok", frame.Body, 24);
    popup->_buttonOk = ok.Button;
    popup->_textButtonOk = ok.Label;

    // Added after the blocks because it takes their rectangles. A block added to this popup that
    // must be scaled has to be handed over here too.
    auto* scaler = root->AddComponent<CrocoQuestPausePopupScaler>();
    scaler->_root = root->rectTransform();
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_timerRt = timer;
    scaler->_contentRt = content;
    scaler->_descriptionRt = description;
    popup->_scaler = scaler;
    return root;
}

// Follows the same steps as BuildPause, but the waves and the crocodile are two separate blocks,
// each handed to the popup by its rectangle, where the pause popup draws the crocodile inside its
// content block.
GameObject* BuildWelcome(const std::function<CrocoQuestController*()>& controller,
                         const PopupDrawings& drawings, Engine::Transform* parent) {
    GameObject* root = P::Root("CrocoQuestWelcomePopup", parent);
    auto* popup = root->AddComponent<CrocoQuestWelcomePopupVc>();
    BindUi(controller, *popup);
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    frame.Body->SetSizeDelta({327, 562});

    const auto [title, titleText] = Core::EventKit::PopupTitle(frame.Body, 40);
    popup->_title = titleText;
    RectTransform* waves = P::TopBlock("Waves", frame.Body, 140, 0);
    waves->gameObject()->AddComponent<Engine::Image>()->SetColor(Water);
    // White keeps the drawing's own colours, and the alpha lets the fill through: an opaque pixel
    // of the waves shows as 0.55 wave and 0.45 water.
    DrawnOn(waves, drawings.Waves, Engine::Color(1, 1, 1, 0.55f));
    popup->_wavesRootRt = waves;
    // Picture returns the block with or without the drawing, so this handle is set either way.
    popup->_crocoSpriteRt = Picture("Croco", frame.Body, 100, drawings.Crocodile);
    RectTransform* timer = P::TopBlock("Timer", frame.Body, 28);
    popup->_timer = Countdown(timer);
    const auto [text, textText] = Core::EventKit::PopupText("Text", frame.Body, 100);
    popup->_text = textText;
    const auto toEvent = Core::EventKit::MainButton("ToEvent", frame.Body, 84);
    popup->_toEvent = toEvent.Button;
    popup->_toEventLabel = toEvent.Label;
    const auto next = Core::EventKit::SecondButton("Continue", frame.Body);
    popup->_continue = next.Button;
    popup->_continueLabel = next.Label;

    auto* scaler = root->AddComponent<CrocoQuestWelcomePopupScaler>();
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_timerRt = timer;
    scaler->_textRt = text;
    popup->_scaler = scaler;
    return root;
}

// Content for another popup, so it has no frame, no scaler and no UI to bind. The component is
// added before the size is set because the root takes its height from the component's `_height`.
GameObject* BuildFinishContent(const PopupDrawings& drawings, Engine::Transform* parent) {
    GameObject* root = GameObject::Create("CrocoQuestFinishContent", parent);
    auto* content = root->AddComponent<CrocoQuestFinishPopupContent>();
    content->_rt = root->rectTransform();
    root->rectTransform()->SetSizeDelta({279, content->_height});
    root->AddComponent<Engine::Image>()->SetColor(Water);
    DrawnOn(root->rectTransform(), drawings.Crocodile, Croco);
    return root;
}

// The crocodile on the water, the description under it; the offer's popup
// stretches it across and gives it the height it asks.
GameObject* BuildRewardedContent(Engine::Transform* parent) {
    constexpr float Gap = 16;
    constexpr float PictureHeight = 120;
    GameObject* root = GameObject::Create("CrocoQuestRewardedContent", parent);
    auto* content = root->AddComponent<CrocoQuestRewardedPopupContent>();
    // Across its parent from the start, so the description wraps at the
    // width it is shown at when the popup asks its height.
    RectTransform* rt = root->rectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    // With the anchors and the pivot at the top, a change of height moves only the bottom edge.
    rt->SetPivot({0.5f, 1});
    // Three gaps: above the picture, between it and the description, and below the description.
    // With a first description height of 40 this is 48 + 120 + 40 = 208.
    rt->SetSizeDelta({0, 3 * Gap + PictureHeight + 40});
    RectTransform* picture = P::TopBlock("Crocodile", root->transform(), PictureHeight, 0);
    // The picture runs from 16 to 136 below the top edge.
    picture->SetAnchoredPosition({0, -Gap});
    content->_image = picture->gameObject()->AddComponent<Engine::Image>();
    content->_image->SetColor(Croco);
    RectTransform* description = P::TopBlock("Description", root->transform(), 40, 0);
    // 2 * 16 + 120 = 152 below the top edge, one gap under the picture's end at 136.
    description->SetAnchoredPosition({0, -(2 * Gap + PictureHeight)});
    const Core::CommonTextTextFontPair text =
        P::Text(description, 16, P::TextColor(), ProjectFontStyle::BodyDefault);
    content->_descriptionText = text.Text;
    content->_descriptionLocalized = text.Font;
    content->_descriptionRt = description;
    // All but the description: 48 + 120 = 168. GetHeight adds the measured text to it, so a text
    // 40 high gives 208 again. Keep it in step with the positions above.
    content->_additionalHeight = 3 * Gap + PictureHeight;
    return root;
}

} // namespace

// Adds `_height` to what the base describes for a copy, so a copied content keeps a height that
// was changed on its source.
void CrocoQuestFinishPopupContent::DescribeCopy(Engine::CopyDescription<CrocoQuestFinishPopupContent>& d) {
    d.Base<Core::CommonFinishPopupContent>().Field(&CrocoQuestFinishPopupContent::_height);
}

// The getter is only stored here and not called, so registering before the module exists is fine.
void RegisterPopups(std::function<CrocoQuestController*()> controller, const std::filesystem::path& assets) {
    // An empty path skips loading and leaves both sprites null, which leads the builders to their
    // plain fills. The lambdas copy the shared pointers, so built popups use the same sprites and
    // no file is read again.
    const PopupDrawings drawings = assets.empty() ? PopupDrawings{}
                                                  : PopupDrawings{Core::LoadEventPicture(assets, "crocodile"),
                                                                  Core::LoadEventPicture(assets, "waves")};
    Engine::TemplateRegistry::Register<CrocoQuestPausePopupVc>(
        PausePopupTemplateName, [controller, drawings](Engine::Transform* parent) {
            return BuildPause(controller, drawings, parent);
        });
    Engine::TemplateRegistry::Register<CrocoQuestWelcomePopupVc>(
        WelcomePopupTemplateName, [controller, drawings](Engine::Transform* parent) {
            return BuildWelcome(controller, drawings, parent);
        });
    // Takes no controller, since the content has no framework UI to be given.
    Engine::TemplateRegistry::Register<CrocoQuestFinishPopupContent>(
        FinishContentTemplateName,
        [drawings](Engine::Transform* parent) { return BuildFinishContent(drawings, parent); });
    // A plain function with nothing captured: this content gets its sprite from its own
    // `_crocodileSprite` loader in ConfigureUi and not from `drawings`.
    Engine::TemplateRegistry::Register<CrocoQuestRewardedPopupContent>(
        CrocoQuestRewardedPopupContent::TemplateName, &BuildRewardedContent);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
