/*
 * Builds the node tree of a bonus card in code and registers that builder as the template for
 * BonusModificatorView. The builder puts the view on the root, hangs glow, body, description and
 * choose area under one content node, and writes the nodes the view works with straight into its
 * fields. Siblings are drawn in the order they are made, so the order of the calls decides what
 * covers what. The rewarded and disabled looks are built at zero alpha over the default one. Bind
 * runs once the tree is complete, and the card is handed back inactive.
 */
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/render/RectMask2D.h"
#include "game_ui/window/bonus/BonusModificatorView.h"
#include "game_ui/window/bonus/ChooseBonusGradient.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;

// Part passes this for both anchors, which ties a node to the middle of its parent and keeps its
// size independent of the parent's.
constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Color CardFace{0.38f, 0.45f, 0.96f, 1};
// Shared by the shadows of the card body and the counter.
constexpr Color CardShadow{0.10f, 0.12f, 0.30f, 0.35f};
constexpr Color RewardedFace{0.97f, 0.68f, 0.18f, 1};
constexpr Color DisabledFace{0.52f, 0.54f, 0.64f, 1};
constexpr Color RewardedDisabledFace{0.66f, 0.56f, 0.40f, 1};
// Fills the default back of the permanent label as well, so a change here recolours both.
constexpr Color CounterFace{0.16f, 0.24f, 0.66f, 1};
// The counter and the permanent label stand on the card's face in each of
// its looks: a darker shade of that face, so that they keep their fill.
constexpr Color RewardedCounterFace{0.80f, 0.44f, 0.04f, 1};
constexpr Color DisabledCounterFace{0.36f, 0.38f, 0.48f, 1};
constexpr Color RewardedDisabledCounterFace{0.50f, 0.40f, 0.26f, 1};
constexpr Color ButtonFace{0.20f, 0.70f, 0.32f, 1};

// Makes a node of fixed size. `position` is its offset from the parent's centre, with y pointing
// up, and is zero when left out.
GameObject* Part(const char* name, Transform* parent, Vector2 size, Vector2 position = {}) {
    return UI::TemplateParts::Node(name, parent, Centre, Centre, size, position);
}

// Makes a node that fills its parent: the anchors sit in opposite corners, so it follows the
// parent's rectangle and needs no size of its own.
GameObject* Stretched(const char* name, Transform* parent) {
    return UI::TemplateParts::Node(name, parent, {0, 0}, {1, 1});
}

// A canvas group's alpha multiplies into everything below the object, so one value fades a node
// together with its children.
Engine::CanvasGroup* FadeGroup(GameObject* object, float alpha = 1) {
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(alpha);
    return group;
}

// Scales the alpha the colour already has instead of replacing it: 1 with 0.35 gives 0.35, and 0
// builds the image invisible but with its red, green and blue kept.
Engine::Image* Picture(GameObject* object, Color color, float alpha = 1) {
    color.a *= alpha;
    return Fill(object, color);
}

// A fade group over the body in `color`, hidden until a state fades it in.
Engine::CanvasGroup* BodyLayer(const char* name, Transform* body, Color color) {
    GameObject* layer = Stretched(name, body);
    Fill(layer, color);
    // The zero sits on the group while the image keeps its full colour. Picture differs: there the
    // zero goes into the image's own colour, so the two kinds of layer are faded through different
    // objects.
    return FadeGroup(layer, 0);
}

} // namespace

// Expects the placement values of the view (ChosenPosition, CounterPosition and the like) to be
// usable as soon as the component is added, since they are read while the tree is being built.
BonusModificatorView* BuildBonusModificatorView(Transform* parent, const BonusModificatorVisuals& visuals,
                                                const Localization::ILocalizationController& l10n) {
    GameObject* root = Part("BonusModificatorView", parent, {104, 300});
    auto* view = root->AddComponent<BonusModificatorView>();
    GameObject* content = Stretched("Content", root->transform());
    // Glow, body, description and choose area all hang below this node, so this one group fades
    // the entire card.
    view->_content = FadeGroup(content);

    // The glow shows only behind a chosen card, whose body has risen to its
    // chosen place: it stands there.
    GameObject* glow = Part("BackGlow", content->transform(), {132, 172}, view->ChosenPosition);
    view->_backGlow = FadeGroup(glow, 0);
    GameObject* particle = Part("GlowParticle", glow->transform(), {150, 150});
    view->_glowParticle = Fill(particle, visuals.CardGlowColorDefault);
    auto* glowGradient = particle->AddComponent<ChooseBonusGradient>();
    // Only the first, third and fifth colours are set; the second and fourth keep the defaults of
    // ChooseBonusGradient. The white rises from clear to 0.7 in the middle and falls back to
    // clear.
    glowGradient->m_color1 = Color{1, 1, 1, 0};
    glowGradient->m_color3 = Color{1, 1, 1, 0.7f};
    glowGradient->m_color5 = Color{1, 1, 1, 0};
    GameObject* shine = Part("Shine", glow->transform(), {114, 154});
    view->_glowImages.push_back(Fill(shine, visuals.ShineColorDefault));

    GameObject* body = Part("Body", content->transform(), {100, 140});
    view->_bodyRoot = body->rectTransform();
    // Offset 3 to the right and 4 down, the shadow ends at x 53 and y -74 from the body's centre.
    // The border made next ends at 53 and -73, so a change to either size or offset alters how
    // much shadow shows.
    GameObject* shadow = Part("BodyShadow", body->transform(), {100, 140}, {3, -4});
    view->_bodyShadow = Fill(shadow, CardShadow);
    // Being 6 larger than the 100 by 140 face drawn over it, the border shows as a rim 3 units
    // wide on every side.
    GameObject* border = Part("BodyBorder", body->transform(), {106, 146});
    view->_bodyBorder = Fill(border, visuals.BorderColorDefault);
    auto* borderGradient = border->AddComponent<ChooseBonusGradient>();
    // The five colours mirror around the third, white to warm yellow and back, so both ends of the
    // gradient look the same.
    borderGradient->m_color1 = Color{1, 1, 1, 1};
    borderGradient->m_color2 = Color{1, 0.95f, 0.8f, 1};
    borderGradient->m_color3 = Color{1, 0.85f, 0.55f, 1};
    borderGradient->m_color4 = Color{1, 0.95f, 0.8f, 1};
    borderGradient->m_color5 = Color{1, 1, 1, 1};
    borderGradient->m_angle = 90;
    GameObject* face = Stretched("BodyButton", body->transform());
    Fill(face, CardFace, true);
    view->_bodyButton = face->AddComponent<Engine::Button>();
    // The states give the card its looks; a greyed face would hide them.
    view->_bodyButton->SetTransition(Engine::Selectable::Transition::None);
    // The flash lies under the rewarded back, which covers it as it fades in.
    GameObject* flash = Stretched("WhiteYellow", body->transform());
    view->_whiteYellow = Picture(flash, Color{1, 1, 0.85f, 1}, 0);
    // These three layers cover the face and the flash in this order. If several are opaque at
    // once, the last one made is what shows.
    view->_bodyBackRewarded = BodyLayer("BodyBackRewarded", body->transform(), RewardedFace);
    view->_bodyDisabled = BodyLayer("BodyDisabled", body->transform(), DisabledFace);
    view->_bodyRewardedDisabled = BodyLayer("BodyRewardedDisabled", body->transform(), RewardedDisabledFace);

    // The icon window: the wheel and the dropping icon show only inside it.
    GameObject* window = Part("IconWindow", body->transform(), {72, 72}, {0, 22});
    // Clips everything below the window to its 72 by 72 square.
    window->AddComponent<Engine::RectMask2D>();
    GameObject* wheel = Stretched("Wheel", window->transform());
    auto* wheelAnimation = wheel->AddComponent<BonusWheelAnimation>();
    view->_wheelAnimation = wheelAnimation;
    // Takes the animation's pointers by reference and fills them in, so both cells are built by
    // the same steps.
    const auto wheelCell = [&](const char* name, Engine::Image*& icon, Engine::Image*& iconShadow,
                               Engine::RectTransform*& rect) {
        // At y 100 a cell 64 high has its lower edge at 68 and its shadow's at 65, both above the
        // window's top at 36, so the mask hides the cell until it is moved.
        GameObject* cell = Part(name, wheel->transform(), {64, 64}, {0, 100});
        // Icon and shadow are children of the cell, so moving this rectangle moves the pair.
        rect = cell->rectTransform();
        iconShadow = Fill(Part("Shadow", cell->transform(), {64, 64}, {2, -3}), Color::white());
        icon = Fill(Part("Icon", cell->transform(), {64, 64}), Color::white());
    };
    wheelCell("First", wheelAnimation->_firstWheelImage, wheelAnimation->_firstWheelShadow,
              wheelAnimation->_firstWheelRect);
    wheelCell("Second", wheelAnimation->_secondWheelImage, wheelAnimation->_secondWheelShadow,
              wheelAnimation->_secondWheelRect);
    // Made after the wheel, so it is drawn over the cells. The icon reaches 32 from the centre and
    // its shadow 35 downwards, so at rest both fit inside the window's 36.
    GameObject* iconRoot = Part("IconRoot", window->transform(), {64, 64});
    view->_iconRoot = iconRoot->rectTransform();
    view->_iconCanvasGroup = FadeGroup(iconRoot);
    view->_iconShadow =
        Fill(Part("IconShadow", iconRoot->transform(), {64, 64}, {2, -3}), visuals.IconShadowColorDefault);
    view->_icon = Fill(Part("Icon", iconRoot->transform(), {64, 64}), Color::white());

    // The outer node carries the position and the inner one the fade group, so moving and fading
    // do not touch the same object. The permanent label and the choose area are split the same
    // way.
    GameObject* counterRoot = Part("CounterRoot", body->transform(), {56, 24}, view->CounterPosition);
    view->_counterRoot = counterRoot->rectTransform();
    GameObject* counter = Stretched("Counter", counterRoot->transform());
    view->_counter = FadeGroup(counter);
    view->_counterShadow = Fill(Part("CounterShadow", counter->transform(), {56, 24}, {1, -2}), CardShadow);
    Fill(Stretched("CounterBack", counter->transform()), CounterFace);
    // The three alternative backs lie over the default one, each hidden through its own image
    // alpha. The text is made after them and so stays readable whichever is shown.
    view->_counterBackRewarded =
        Picture(Stretched("CounterBackRewarded", counter->transform()), RewardedCounterFace, 0);
    view->_counterDisabled =
        Picture(Stretched("CounterDisabled", counter->transform()), DisabledCounterFace, 0);
    view->_counterRewardedDisabled =
        Picture(Stretched("CounterRewardedDisabled", counter->transform()), RewardedDisabledCounterFace, 0);
    view->_counterText = Label(Stretched("CounterText", counter->transform()), 16, visuals.TextColorDefault,
                               Engine::TextAlignmentOptions::Center);

    GameObject* labelRoot =
        Part("PermanentLabelRoot", body->transform(), {84, 18}, view->PermanentLabelEndPosition);
    view->_permanentLabelRoot = labelRoot->rectTransform();
    GameObject* label = Stretched("PermanentLabel", labelRoot->transform());
    view->_permanentLabel = FadeGroup(label);
    Fill(Stretched("LabelBack", label->transform()), CounterFace);
    view->_permamentLabelBackRewardedImage =
        Picture(Stretched("LabelBackRewarded", label->transform()), RewardedCounterFace, 0);
    view->_permanentLabelBackDisabledImage =
        Picture(Stretched("LabelBackDisabled", label->transform()), DisabledCounterFace, 0);
    view->_permanentLabelBackRewardedDisabledImage =
        Picture(Stretched("LabelBackRewardedDisabled", label->transform()), RewardedDisabledCounterFace, 0);
    GameObject* labelText = Stretched("LabelText", label->transform());
    // The localization component is fetched from this node right below and used without a null
    // check, so the label has to be made by KeyedLabel and not by plain Label.
    view->_permamentLabelText =
        UI::TemplateParts::KeyedLabel(labelText, "BonusPermanent", 10, visuals.TextColorDefault);
    // The cards' window is not mirrored in Arabic, so their texts must not turn back.
    labelText->GetComponent<Localization::LocalizedTextTextField>()->NeedArabicScaleInverse = false;

    // A child of the content and not of the body, so the description stays where it is when the
    // body moves. The same holds for the choose area.
    GameObject* descriptionRoot = Part("DescriptionRoot", content->transform(), {104, 40});
    view->_descriptionRoot = descriptionRoot->rectTransform();
    GameObject* description =
        Part("Description", descriptionRoot->transform(), {96, 28}, view->ReadyDescriptionPosition);
    // Two lines of a description fill the box; at its ready place the box
    // ends a unit above the counter badge's top (the badge is 24 high), so
    // the second line is never drawn under the badge.
    const float descriptionBottom = view->CounterPosition.y + 24.0f / 2 + 1;
    // The pivot is the share of the box that lies below its position. If the ready position were 7
    // above the wanted bottom, 7 / 28 = 0.25 would put 7 units below it and 21 above. The
    // counter's y can be compared with the description's because body and description root are
    // both built at the content's centre.
    description->rectTransform()->SetPivot(
        {0.5f, (view->ReadyDescriptionPosition.y - descriptionBottom) / 28.0f});
    view->_description = UI::TemplateParts::ShrinksToFit(
        Label(description, 10, Color::white(), Engine::TextAlignmentOptions::Center), 10);
    // Without wrapping the text would stay on one line and never use the second.
    view->_description->SetEnableWordWrapping(true);

    GameObject* chooseRoot =
        Part("ChooseAreaRoot", content->transform(), {104, 34}, view->ChooseAreaPosition);
    view->_chooseAreaRoot = chooseRoot->rectTransform();
    GameObject* chooseArea = Stretched("ChooseArea", chooseRoot->transform());
    view->_chooseArea = FadeGroup(chooseArea);
    // Check mark and choose button share the centre of the area, and the larger button is drawn
    // over the mark while both are active.
    GameObject* check = Part("CheckMark", chooseArea->transform(), {30, 30});
    Fill(check, ButtonFace);
    Label(Stretched("Tick", check->transform()), 20, Color::white(), Engine::TextAlignmentOptions::Center,
          "\u2713");
    view->_checkMark = check;

    GameObject* button = Part("ChooseButton", chooseArea->transform(), {90, 30});
    Fill(button, ButtonFace, true);
    view->_chooseButton = button->AddComponent<Engine::Button>();
    view->_chooseButtonLayoutRect = button->rectTransform();
    auto* row = button->AddComponent<Engine::HorizontalLayoutGroup>();
    // Of the built width of 90, padding takes 16, the gap 4 and the video icon 18, which leaves 52
    // for the text.
    row->SetPadding(Engine::RectOffset{8, 8, 4, 4});
    row->SetSpacing(4);
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The group now sets the children's widths and heights, so the sizes given to the icon and the
    // text below are only starting values.
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(false);
    // Made before the text, as the row places its children in sibling order.
    GameObject* video = Part("VideoIcon", button->transform(), {18, 14});
    view->_videoIcon = Fill(video, Color{0.10f, 0.45f, 0.18f, 1});
    Label(Stretched("Play", video->transform()), 10, Color::white(), Engine::TextAlignmentOptions::Center,
          "\u25B6");
    // The row reads its widths from here. The minimum equals the preferred width, so a long text
    // cannot squeeze the icon.
    auto* videoSize = video->AddComponent<Engine::LayoutElement>();
    videoSize->SetPreferredWidth(18);
    videoSize->SetMinWidth(18);
    GameObject* text = Part("ChooseText", button->transform(), {60, 22});
    view->_chooseButtonTextRect = text->rectTransform();
    Engine::TextComponent* buttonText =
        UI::TemplateParts::KeyedLabel(text, visuals.GetButton.c_str(), 14, Color::white());
    buttonText->SetEnableWordWrapping(false);
    view->_chooseTextLocalization = text->GetComponent<Localization::LocalizedTextTextField>();
    view->_chooseTextLocalization->NeedArabicScaleInverse = false;
    view->_adaptiveButtonLayoutText = button->AddComponent<AdaptiveButtonLayoutText>();

    // The ray crosses the face only: it rests outside it at both ends.
    GameObject* rayWindow = Stretched("RayWindow", body->transform());
    // Clips the ray to the body. The ray is 160 high against 140, so its top and bottom edges stay
    // out of sight.
    rayWindow->AddComponent<Engine::RectMask2D>();
    GameObject* ray = Part("Ray", rayWindow->transform(), {24, 160}, view->RayStartPosition);
    view->_rayRoot = ray->rectTransform();
    // With raycasts off, the ray cannot take presses meant for the card while it crosses the face.
    Picture(ray, Color{1, 1, 1, 1}, 0.35f)->SetRaycastTarget(false);

    // Comes after the last field is set, so that Bind finds the complete tree.
    view->Bind(visuals, l10n);
    // The caller has to activate the card before it can be seen.
    root->SetActive(false);
    return view;
}

// The registered builder keeps references to both arguments, so they must outlive every later use
// of the template; a temporary passed here would dangle.
void RegisterBonusModificatorViewTemplate(const BonusModificatorVisuals& visuals,
                                          const Localization::ILocalizationController& l10n) {
    Engine::TemplateRegistry::Register<BonusModificatorView>(
        "BonusModificatorView", [&visuals, &l10n](Transform* parent) {
            // The view sits on the root, so its game object is the whole card.
            return BuildBonusModificatorView(parent, visuals, l10n)->gameObject();
        });
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
