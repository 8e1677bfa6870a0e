/*
 * Builds the object tree of the emoji popups in code and wires each part into the view that
 * animates it. Build makes the container and then one popup per view; Popup lays out the common
 * frame of face holder and bubble, and Face, Hand and DigitCube fill the holder. Popups, digit
 * cubes, the waving hand and the particles are left switched off until they are played. The caller
 * still has to call Init and Subscribe on the returned container.
 */
#include "game_ui/board/emoji/EmojiPopupTemplate.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "game_ui/board/emoji/EmojiPopupContainerView.h"
#include "game_ui/board/emoji/EmojiPopupViews.h"
#include "l10n/LocalizedTextTextField.h"

#include <string>

namespace Corvane::Tallyrun::GameUi::EmojiPopupTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;

// Side of the square face. The offsets of eyes, brows, mouth and props are fixed numbers chosen
// for 64, so changing this alone resizes the skin and leaves the features where they are.
constexpr float FaceSide = 64;
const Color Skin = Color::FromBytes(0xFF, 0xCC, 0x40);
const Color Ink = Color::FromBytes(0x3A, 0x26, 0x1A);
const Color Bubble = Color::FromBytes(0x1E, 0x24, 0x33, 0xF0);
const Color Text = Color::white();
const Color Cube = Color::FromBytes(0x2D, 0x9C, 0xDB);
const Color HandSkin = Color::FromBytes(0xF2, 0xB0, 0x30);
const Color Shades = Color::FromBytes(0x20, 0x20, 0x20);

RectTransform* Box(const char* name, Transform* parent, Vector2 position, Vector2 size, Color color) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* graphic = rect->gameObject()->AddComponent<Engine::Graphic>();
    graphic->SetColor(color);
    // The popups lie over the board, so their boxes must not catch touches meant for the cells.
    graphic->SetRaycastTarget(false);
    return rect;
}

Engine::TextComponent* Label(const char* name, Transform* parent, float size, Color color) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    // The label fills its parent, so the text area follows when the bubble or cube changes size.
    rect->Stretch();
    auto* text = rect->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(Engine::TextAlignmentOptions::Center);
    text->SetRaycastTarget(false);
    return text;
}

// The popup's object with its group, a face holder above and the bubble
// with its text below; the view is off.
template <typename View> View* Popup(const char* name, Transform* parent, RectTransform*& face) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    // The popup hangs from the middle of the parent's top edge. With its centre 90 below that edge
    // and a height of 120, it covers 30 to 150 below it whatever the parent's height.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({180, 120});
    rect->SetAnchoredPosition({0, -90});
    auto* view = rect->gameObject()->template AddComponent<View>();
    view->_canvasGroup = rect->gameObject()->template AddComponent<Engine::CanvasGroup>();
    face = GameObject::Create("Face", rect)->rectTransform();
    // Measured from the popup's centre, the face reaches from -8 to 56 and the bubble from -49 to
    // -19, which leaves a gap of 11 between them.
    face->SetSizeDelta({FaceSide, FaceSide});
    face->SetAnchoredPosition({0, 24});
    view->_bubble = Box("Bubble", rect, {0, -34}, {140, 30}, Bubble);
    view->text = Label("Text", view->_bubble, 15, Text);
    rect->gameObject()->SetActive(false);
    return view;
}

// The glasses flag matters for SurprisedEmojiPopupView alone; other views ignore it. The constexpr
// tests are needed because fields such as _hand, _horn and _glasses do not exist in every view,
// and a plain if would not compile.
template <typename View> View* Face(const char* name, Transform* parent, bool glasses = false) {
    RectTransform* face = nullptr;
    View* view = Popup<View>(name, parent, face);
    // Made before the features that lie on it. Only the party view keeps a pointer to it, hence
    // the attribute.
    [[maybe_unused]] RectTransform* skin = Box("Skin", face, {0, 0}, {FaceSide, FaceSide}, Skin);
    view->eyeBrowLeft = Box("BrowLeft", face, {-13, 16}, {14, 3}, Ink);
    view->eyeBrowRight = Box("BrowRight", face, {13, 16}, {14, 3}, Ink);
    view->eyeLeft = Box("EyeLeft", face, {-13, 5}, {8, 11}, Ink);
    view->eyeRight = Box("EyeRight", face, {13, 5}, {8, 11}, Ink);
    view->mouth = Box("Mouth", face, {0, -15}, {24, 6}, Color::FromBytes(0xB0, 0x30, 0x30));
    if constexpr (std::is_same_v<View, SurprisedEmojiPopupView>) {
        if (glasses) {
            view->_glasses = Box("Glasses", face, {0, 5}, {50, 6}, Color::FromBytes(0x20, 0x20, 0x20));
        }
    }
    if constexpr (std::is_same_v<View, ThinkingEmojiPopupView>) {
        // Under the chin, turned in from the right.
        view->_hand = Box("Hand", face, {14, -30}, {18, 14}, HandSkin);
    }
    if constexpr (std::is_same_v<View, SunglassesEmojiPopupView>) {
        // Dark lenses on a bridge over the eyes, the hand below the chin.
        view->_glasses = Box("Glasses", face, {0, 5}, {54, 4}, Shades);
        // The lenses are children of the bridge, so they move along when the view moves the
        // glasses. Their x of 13 either side matches the eyes.
        Box("LensLeft", view->_glasses, {-13, -3}, {20, 12}, Shades);
        Box("LensRight", view->_glasses, {13, -3}, {20, 12}, Shades);
        view->_hand = Box("Hand", face, {-8, -40}, {18, 14}, HandSkin);
    }
    if constexpr (std::is_same_v<View, PartyEmojiPopupView>) {
        // The whole face tilts; the skin disc puffs; a cone on top and a
        // horn from the mouth, growing from its mouth end.
        view->_face = face;
        view->_faceElement = skin;
        view->_cone = Box("Cone", face, {14, 38}, {18, 24}, Color::FromBytes(0x9B, 0x51, 0xE0));
        view->_cone->SetLocalEulerAngles({0, 0, -20});
        // As a child of the cone the pompom shares its tilt of -20 degrees. The cone is 24 high,
        // so 14 puts the pompom's centre 2 above the tip.
        Box("Pompom", view->_cone, {0, 14}, {8, 8}, Color::FromBytes(0xF2, 0xC9, 0x4C));
        view->_horn = Box("Horn", face, {10, -15}, {12, 4}, Color::FromBytes(0xEB, 0x57, 0x57));
        // With the pivot on its left edge the horn's position names its mouth end: at rest it
        // covers x 10 to 22, and a change of width moves only the far end.
        view->_horn->SetPivot({0, 0.5f});
    }
    return view;
}

HandEmojiPopupView* Hand(const char* name, Transform* parent, const std::shared_ptr<Engine::Sprite>& sprite) {
    RectTransform* face = nullptr;
    auto* view = Popup<HandEmojiPopupView>(name, parent, face);
    // These face parts are not handed to the view, so they stay still; the hand is the part it
    // moves.
    Box("Skin", face, {0, 0}, {FaceSide, FaceSide}, Skin);
    Box("EyeLeft", face, {-13, 5}, {8, 11}, Ink);
    Box("EyeRight", face, {13, 5}, {8, 11}, Ink);
    Box("Mouth", face, {0, -15}, {24, 6}, Color::FromBytes(0xB0, 0x30, 0x30));
    RectTransform* hand = GameObject::Create("Hand", face)->rectTransform();
    hand->SetSizeDelta({30, 30});
    // The pivot at the bottom middle makes the hand turn about its lower edge, as from a wrist.
    // The position names that edge, so the hand covers y -22 to 8.
    hand->SetPivot({0.5f, 0});
    hand->SetAnchoredPosition({36, -22});
    if (sprite) {
        auto* image = hand->gameObject()->AddComponent<Engine::Image>();
        image->SetSprite(sprite);
        // A sprite that is not square is fitted into the 30 by 30 box instead of being stretched.
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    } else {
        // Without a sprite a plain square in the skin colour takes the hand's place, so the popup
        // still works.
        hand->gameObject()->AddComponent<Engine::Graphic>()->SetColor(Skin);
    }
    hand->gameObject()->SetActive(false);
    view->_graphic = hand;
    return view;
}

// The label is returned through a reference to the view's own field, which ties the digit text to
// the cube in one call. Cubes are made at the centre of their parent, so a pair starts out
// overlapping.
RectTransform* DigitCube(const char* name, Transform* parent, Engine::TextComponent*& digit) {
    RectTransform* cube = Box(name, parent, {0, 0}, {30, 30}, Cube);
    digit = Label("Digit", cube, 20, Color::white());
    return cube;
}

// A popup whose text comes by key: the key's text goes into the same field.
template <typename View> View* Keyed(View* view) {
    auto* field = view->text->gameObject()->template AddComponent<Localization::LocalizedTextTextField>();
    field->NeedUpdateFontStyleSettings = false;
    view->textLocalized = field;
    return view;
}

} // namespace

// The sprite may be null. The created objects hang in the tree under the parent, and the returned
// pointer is a plain one that does not own them.
EmojiPopupContainerView* Build(Transform* parent, std::shared_ptr<Engine::Sprite> hand) {
    RectTransform* root = GameObject::Create("EmojiPopups", parent)->rectTransform();
    root->Stretch();
    auto* container = root->gameObject()->AddComponent<EmojiPopupContainerView>();
    container->_rowToRowMatchPopup = Face<BlinkEmojiPopupView>("RowToRowPopup", root);
    container->_diagonalMatchPopup = Face<StarsEmojiPopupView>("DiagonalMatchPopup", root);
    container->_highscorePopup = Face<SunglassesEmojiPopupView>("HighScorePopup", root);
    container->_stageClearPopup = Face<PartyEmojiPopupView>("StageClearPopup", root);
    // The long match popup wears glasses; the no-moves popup uses the same view type without them,
    // so that pointer stays unset there.
    container->_longMatchPopup = Face<SurprisedEmojiPopupView>("LongMatchPopup", root, true);
    container->_rowClearPopup = Face<BlinkEmojiPopupView>("RowClearPopup", root);
    container->_addPopup = Keyed(Hand("AddPopup", root, hand));
    container->_noMovesPopup = Keyed(Face<SurprisedEmojiPopupView>("NoMovesPopup", root));
    container->_noPairsHintPopup = Face<ThinkingEmojiPopupView>("NoPairsHintPopup", root);

    // Popup overwrites this pointer with the holder it has just made, so the single cube must be
    // hung in before the pair's popup is built.
    RectTransform* face = nullptr;
    auto* single = Popup<DigitsSinglePopupView>("DigitsSinglePopup", root, face);
    single->_singeCubeRoot = GameObject::Create("CubeRoot", face)->rectTransform();
    single->_singleCubeAnimated = DigitCube("Cube", single->_singeCubeRoot, single->_digit);
    single->_singeCubeRoot->gameObject()->SetActive(false);
    container->_digitEmojiSingle = single;

    auto* pair = Popup<DigitsDoublePopupView>("DigitsDoublePopup", root, face);
    pair->_doubleCubesRoot = GameObject::Create("CubesRoot", face)->rectTransform();
    pair->_doubleFirstCubeAnimated = DigitCube("FirstCube", pair->_doubleCubesRoot, pair->_digitFirst);
    pair->_doubleSecondCubeAnimated = DigitCube("SecondCube", pair->_doubleCubesRoot, pair->_digitSecond);
    pair->_doubleCubesRoot->gameObject()->SetActive(false);
    container->_digitEmojiDouble = pair;

    GameObject* particles = GameObject::Create("Particles", root);
    particles->rectTransform()->SetAnchorMin({0.5f, 1});
    particles->rectTransform()->SetAnchorMax({0.5f, 1});
    // The popup's centre is 90 below the top and its face 24 higher, at 66, so specks starting at
    // 70 seem to burst from the face.
    particles->rectTransform()->SetAnchoredPosition({0, -70});
    // One burst per celebration, played by the container and put away when
    // its popup ends; a system left at the engine's looping defaults kept
    // drifting specks over the cells below for the rest of the game.
    auto* system = particles->AddComponent<Engine::ParticleSystem>();
    // The container switches the object on and then calls Play itself, so the system must not
    // start on its own as well.
    system->main().playOnAwake = false;
    system->main().loop = false;
    system->main().duration = 0.1f;
    system->main().startLifetime = {0.8f, 1.3f};
    system->main().startSpeed = {140, 260};
    system->main().startSize = {5, 8};
    system->main().startColor = Skin;
    system->main().gravityModifier = 40;
    system->main().maxParticles = 40;
    // With no steady rate, the single burst of 28 at time 0 is all that comes out. It stays under
    // the limit of 40, and the last speck is gone about 1.3 seconds later.
    system->emission().rateOverTime = 0;
    system->emission().bursts = {{0, 28}};
    system->shape().angle = 50;
    system->colorOverLifetime().enabled = true;
    // Specks stay opaque for the first 60 percent of their life and then fade: one that lives 1
    // second starts to fade at 0.6 and is half gone at 0.8.
    system->colorOverLifetime().color.SetKeys({{Color::white(), 0}, {Color::white(), 1}},
                                              {{1, 0}, {1, 0.6f}, {0, 1}});
    container->_particles = system;
    particles->SetActive(false);
    return container;
}

} // namespace Corvane::Tallyrun::GameUi::EmojiPopupTemplate
