/*
 * Builds the wallet card, its chips and badges and the collect screen in code, and registers the
 * screen under its template name. The builders share small helpers for rectangles, images, texts
 * and groups, then store the parts in the component's fields, through which the behaviours reach
 * them. Sizes given here are starting values where a layout settings entry or WalletRows sets them
 * later. AddCollectScreenTo is the way in for a scene: it registers the screen and then lists it
 * for phone and tablet.
 */
#include "ui/windows/wallet/WalletTemplates.h"

#include "core/api/ILocalizationController.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicSupport.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenController.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenView.h"
#include "ui/windows/wallet/VaneWalletsWidgetController.h"
#include "ui/windows/widgets/WidgetConstants.h"

namespace Corvane::VaneUI::Wallet::WalletTemplates {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

const Color Gold{1, 0.78f, 0.3f, 1};
const Color Ink{0.12f, 0.14f, 0.22f, 1};

// Offsets are measured from the anchors. Equal anchors therefore give a fixed size, as (-44, -44)
// to (44, 44) gives 88 by 88, while anchors (0, 0) to (1, 1) with zero offsets fill the parent.
RectTransform* Box(const char* name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

// Images ignore presses unless the caller turns the raycast target on again, so decoration never
// covers a button.
Engine::Image* Paint(RectTransform* rect, Color color) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// Sets the range for auto-sizing but does not switch it on: size 17 may shrink to 10.2. The font
// follows the arabic flag, so it has to match the text that is set later.
Engine::TextComponent* Text(RectTransform* rect, float size, Color color, bool arabic,
                            Engine::TextAlignmentOptions alignment) {
    auto* text = rect->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(arabic ? Engine::DefaultFonts::Arabic() : Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetFontStyle(Engine::FontStyles::Bold);
    // The kit switches auto-sizing on when it lays a text out: it may only
    // shrink a long amount, never grow it.
    text->SetFontSizeMin(size * 0.6f);
    text->SetFontSizeMax(size);
    return text;
}

Engine::CanvasGroup* Group(RectTransform* rect) {
    return rect->gameObject()->AddComponent<Engine::CanvasGroup>();
}

} // namespace

VaneWalletsWidgetController* Card(Engine::Transform* parent) {
    // 335 wide and 40 high, hung from the middle of the parent's top edge. The height lasts until
    // PlaceRows sets the real one on the LayoutElement.
    RectTransform* root = Box("WalletCard", parent, {0.5f, 1}, {0.5f, 1}, {-167.5f, -40}, {167.5f, 0});
    Engine::GameObject* go = root->gameObject();
    auto* card = go->AddComponent<VaneWalletsWidgetController>();
    card->CanvasGroup = go->AddComponent<Engine::CanvasGroup>();
    card->LayoutElement = go->AddComponent<Engine::LayoutElement>();
    card->RootRect = root;
    card->UiData.Space = {8, 8};
    card->UiData.ElementsPerRow = 3;
    RectTransform* content = Box("Content", root, {0, 0}, {1, 1});
    card->ContentParentRect = content;
    card->InternalContentParentRect = Box("Rows", content, {0, 0}, {1, 1});
    // The template stands outside "Rows" and stays inactive; WalletRows::Update activates the
    // copies it makes.
    RectTransform* row = Box("RowTemplate", root, {0.5f, 1}, {0.5f, 1});
    // With the pivot at the top, a row's position is that of its top edge, which is what Place
    // sets. A centred pivot would shift rows by half their height.
    row->SetPivot({0.5f, 1});
    row->gameObject()->SetActive(false);
    card->RowTemplate = row;
    return card;
}

VaneWalletChipsBehaviour* Chip(Engine::Transform* parent, bool arabic) {
    // The top-left anchor suits Place, which sets chips in from the left and top edges of their
    // row. The size of 96 by 36 is a starting value.
    RectTransform* root = Box("WalletChip", parent, {0, 1}, {0, 1}, {0, -36}, {96, 0});
    auto* chip = root->gameObject()->AddComponent<VaneWalletChipsBehaviour>();
    chip->RootRect = root;
    RectTransform* shadow = Box("Shadow", root, {0, 0}, {1, 1});
    chip->Shadow = Paint(shadow, {0, 0, 0, 0.25f});
    chip->Background = Paint(Box("Background", root, {0, 0}, {1, 1}), {0.24f, 0.29f, 0.48f, 1});
    // Centred, so that the mirrored pulse in a right-to-left language turns
    // the icon in place.
    RectTransform* icon = Box("Icon", root, {0, 0.5f}, {0, 0.5f}, {0, -12}, {24, 12});
    chip->Icon = Paint(icon, Color::white());
    chip->Icon.Get()->SetPreserveAspect(true);
    chip->Text = Text(Box("Amount", root, {0, 0}, {1, 1}), 17, Color::white(), arabic,
                      Engine::TextAlignmentOptions::MidlineLeft);
    chip->Text.Get()->SetEnableAutoSizing(true);
    VaneWalletChipsBehaviour::LayoutSettings medium;
    medium.LayoutType = VaneWalletLayoutType::Medium;
    medium.RootHeight = 32;
    medium.IconSize = {24, 24};
    // Starts as a copy of medium, so a field not set below has the medium value; a change to
    // medium can carry over to large.
    VaneWalletChipsBehaviour::LayoutSettings large = medium;
    large.LayoutType = VaneWalletLayoutType::Large;
    large.RootHeight = 36;
    large.RootMinWidth = 72;
    large.RootMaxWidth = 180;
    large.IconSize = {28, 28};
    chip->LayoutSettingsList = {medium, large};
    return chip;
}

VaneRewardBadgeBehaviour* Badge(Engine::Transform* parent, bool arabic) {
    // The cell is 96 by 120: the 88 by 88 tile is centred in it and the amount plate stands on its
    // bottom edge.
    RectTransform* root = Box("RewardBadge", parent, {0, 1}, {0, 1}, {0, -120}, {96, 0});
    Engine::GameObject* go = root->gameObject();
    auto* badge = go->AddComponent<VaneRewardBadgeBehaviour>();
    badge->RootRect = root;
    // This group fades the whole badge, while the groups on shadow, background, advert badge and
    // plate let those parts fade on their own.
    badge->CanvasGroup = go->AddComponent<Engine::CanvasGroup>();
    // The whole cell takes the press.
    auto* hit = go->AddComponent<Engine::Image>();
    // Fully transparent, yet it is the button's target graphic. It is not made with Paint, which
    // would turn its raycast target off.
    hit->SetColor({0, 0, 0, 0});
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(hit);
    badge->Button = button;

    RectTransform* content = Box("Tile", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-44, -44}, {44, 44});
    badge->ContentRect = content;
    RectTransform* shadow = Box("Shadow", content, {0, 0}, {1, 1});
    badge->ShadowCanvasGroup = Group(shadow);
    badge->Shadow = Paint(shadow, {0, 0, 0, 0.35f});
    RectTransform* background = Box("Background", content, {0, 0}, {1, 1});
    badge->BackgroundCanvasGroup = Group(background);
    Paint(background, {0.22f, 0.27f, 0.45f, 1});
    RectTransform* icon = Box("Icon", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {-32, -32}, {32, 32});
    badge->Icon = Paint(icon, Color::white());
    badge->Icon.Get()->SetPreserveAspect(true);

    // The advert badge sits on the tile's top corner at the reading end.
    const float side = arabic ? 0.0f : 1.0f;
    RectTransform* ad = Box("AdBadge", content, {side, 1}, {side, 1}, {-16, -12}, {16, 12});
    // Moves the badge 4 units inwards from the corner and 4 down: the sign of x flips with the
    // side, +4 from the left edge in Arabic and -4 from the right edge otherwise.
    ad->SetAnchoredPosition({arabic ? 4.0f : -4.0f, -4});
    badge->AdBadgeRect = ad;
    badge->AdBadgeCanvasGroup = Group(ad);
    Paint(ad, {0.95f, 0.3f, 0.35f, 1});
    // The label is the same in every language, so it uses the Latin font even on an Arabic badge.
    Text(Box("Label", ad, {0, 0}, {1, 1}), 12, Color::white(), false, Engine::TextAlignmentOptions::Center)
        ->SetText("x2");

    RectTransform* plate = Box("Amount", root, {0.5f, 0}, {0.5f, 0}, {-30, 0}, {30, 28});
    badge->AmountRect = plate;
    badge->AmountCanvasGroup = Group(plate);
    badge->AmountBackground = Paint(plate, Gold);
    badge->AmountText =
        Text(Box("Text", plate, {0, 0}, {1, 1}), 16, Ink, arabic, Engine::TextAlignmentOptions::Center);

    VaneRewardBadgeBehaviour::LayoutSettings small;
    small.LayoutType = VaneWalletLayoutType::Small;
    // Unlike the chip's, this entry starts from the struct's defaults and not from small.
    VaneRewardBadgeBehaviour::LayoutSettings large;
    large.LayoutType = VaneWalletLayoutType::Large;
    large.SafeArea = {112, 140};
    large.RootSize = {104, 104};
    large.IconSize = {76, 76};
    large.AmountHeight = 32;
    large.AmountMinWidth = 56;
    large.AmountMaxWidth = 140;
    badge->LayoutSettingsList = {small, large};
    // Every badge gets its own curve object, so changing one badge's curve leaves the others
    // alone.
    badge->Animation.ScaleAnimationCurve =
        std::make_shared<Engine::EaseCurve>(Widgets::Constants::Animations::DefaultCurve());
    return badge;
}

// The localization is used only during this call and may be null: the label then has no text and
// the screen is laid out as for a left-to-right language.
VaneWalletsCollectScreenView* CollectScreen(Engine::Transform* parent,
                                            const Localization::ILocalizationController* localization) {
    const bool arabic = localization && localization->IsArabic();
    RectTransform* root = Box("WalletsCollect", parent, {0, 0}, {1, 1});
    Engine::GameObject* go = root->gameObject();
    auto* canvas = go->AddComponent<Engine::Canvas>();
    auto* raycaster = go->AddComponent<Engine::GraphicRaycaster>();
    go->AddComponent<Engine::CanvasGroup>();
    auto* view = go->AddComponent<VaneWalletsCollectScreenView>();
    view->Canvas = canvas;
    view->ContentGraphicRaycaster = raycaster;
    view->RootRect = root;

    RectTransform* background = Box("Background", root, {0, 0}, {1, 1});
    view->Background = Group(background);
    auto* dim = Paint(background, {0.02f, 0.03f, 0.08f, 0.82f});
    // The dimmer fills the screen and takes presses, both to serve as the skip button and to keep
    // taps from reaching what lies beneath.
    dim->SetRaycastTarget(true);
    auto* skip = background->gameObject()->AddComponent<Engine::Button>();
    skip->SetTargetGraphic(dim);
    // Without this a press could tint the whole background, as the button's target graphic is the
    // dimmer itself.
    skip->SetTransition(Engine::Selectable::Transition::None);
    view->ForceQuitButton = skip;

    RectTransform* area = Box("SafeArea", root, {0, 0}, {1, 1});
    view->SafeAreaContentRect = area;
    RectTransform* items = Box("Items", area, {0, 0}, {1, 1});
    view->ItemsRectTransform = items;
    // Equal anchors and no offsets make this a point without size in the middle of the items area.
    RectTransform* empty = Box("WidgetEmpty", items, {0.5f, 0.5f}, {0.5f, 0.5f});
    view->WidgetEmptyRect = empty;
    // As wide as the items area but without height, on its middle line; the rows hang down from
    // there.
    RectTransform* parentOfRows = Box("ItemsParent", items, {0, 0.5f}, {1, 0.5f});
    view->ItemsParent = parentOfRows;
    RectTransform* row = Box("RowTemplate", root, {0.5f, 1}, {0.5f, 1});
    row->SetPivot({0.5f, 1});
    row->gameObject()->SetActive(false);
    view->RowTemplate = row;

    // A strip 120 high along the bottom of the safe area. It matches the default OffsetMinButton
    // of (0, 120), which lifts the items clear of the button, so change the two together.
    RectTransform* buttons = Box("ButtonParent", area, {0, 0}, {1, 0}, {0, 0}, {0, 120});
    view->ButtonParentRect = buttons;
    view->ButtonCanvasGroup = Group(buttons);
    // 295 wide, the same as the view's default ButtonMaxSize, and 56 high.
    RectTransform* buttonRect =
        Box("Collect", buttons, {0.5f, 0.5f}, {0.5f, 0.5f}, {-147.5f, -28}, {147.5f, 28});
    view->ButtonRect = buttonRect;
    auto* face = Paint(buttonRect, {0.2f, 0.6f, 1, 1});
    // Paint turned this off, and without it the button's face would not receive the press.
    face->SetRaycastTarget(true);
    auto* collect = buttonRect->gameObject()->AddComponent<Engine::Button>();
    collect->SetTargetGraphic(face);
    view->Button = collect;
    RectTransform* label = Box("Label", buttonRect, {0, 0}, {1, 1});
    auto* text = Text(label, 20, Color::white(), arabic, Engine::TextAlignmentOptions::Center);
    if (localization) {
        // The screen lives for seconds and is made anew for each opening,
        // so its label is read once, in the language of that moment.
        const std::string collectText = localization->GetValueByKey("wallet_collect");
        // Arabic text goes through Fix before it is set; other languages are set as they come.
        text->SetText(arabic ? Localization::ArabicSupport::Fix(collectText) : collectText);
    }

    VaneWalletsCollectScreenView::LayoutSettings small;
    small.LayoutType = VaneWalletLayoutType::Small;
    VaneWalletsCollectScreenView::LayoutSettings large = small;
    large.LayoutType = VaneWalletLayoutType::Large;
    large.Space = {12, 12};
    // Both entries are required: GetLayoutSettings answers null for a width whose type is missing
    // here.
    view->LayoutSettingsList = {small, large};
    return view;
}

// The registered function holds the localization weakly, so the registry does not keep it alive.
void RegisterCollectScreen(std::weak_ptr<const Localization::ILocalizationController> localization) {
    // The first registration stays: on a later call the localization passed in is not used for the
    // template.
    if (!Engine::TemplateRegistry::Find(VaneWalletsCollectScreenView::TemplateName)) {
        Engine::TemplateRegistry::Register<VaneWalletsCollectScreenView>(
            VaneWalletsCollectScreenView::TemplateName, [localization](Engine::Transform* parent) {
                // The temporary from lock() lives until the end of this statement, so the
                // controller can't vanish while the screen is being built. If it is already gone,
                // CollectScreen gets null.
                return CollectScreen(parent, localization.lock().get())->gameObject();
            });
    }
    // The card opens the screen by its controller's class.
    (void)Core::TypeKey::Of<VaneWalletsCollectScreenController>();
}

void AddCollectScreenTo(UiSceneSettings& settings,
                        std::weak_ptr<const Localization::ILocalizationController> localization) {
    // Comes first, so that the name the references below use is already known to the registry.
    RegisterCollectScreen(std::move(localization));
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(VaneWalletsCollectScreenView::TemplateName));
    settings.Tablet().AddWindow(
        Engine::TemplateReference::ByName(VaneWalletsCollectScreenView::TemplateName));
}

} // namespace Corvane::VaneUI::Wallet::WalletTemplates
