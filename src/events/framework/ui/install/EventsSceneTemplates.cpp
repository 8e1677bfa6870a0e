/*
 * Registers the templates that the events' lists, widgets and windows look up by name, and builds
 * the alert and loading screens from code. `RegisterAll` runs without a framework and returns
 * scene settings that list just the alert, for phone and tablet. `AddCommonPopups` later adds the
 * shared popups to those same settings, once there is a framework to give them. A builder makes
 * its objects under the parent it is handed and wires the parts into the view's fields, so a part
 * left unwired is one the view cannot reach.
 */
#include "events/framework/ui/install/EventsSceneTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonLockedAvatarPopupTemplates.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonPromoPopupTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "l10n/ArabicFixers.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/VanePopupView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/WalletTemplates.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/WidgetTemplates.h"

namespace Corvane::Tallyrun::Events::EventsSceneTemplates {

namespace {

using namespace Corvane::Engine;
namespace P = Core::CommonPopupTemplateParts;

// Fills its parent, so positions inside the new rect are measured as they would be in the parent
// itself.
RectTransform* Child(const char* name, Transform* parent) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->Stretch();
    return rect;
}

// The root of a full-screen view, with its own canvas and raycaster. `BuildAlert` reads that
// canvas back for the view's `_rootCanvas`.
GameObject* ViewRoot(const char* name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    return root;
}

// Lets the shared parts lay out a plain 130 by 48 button, then swaps its button component. The
// image and the label made with it stay and are wired into the new one.
UiElements::VaneAnimatedButton* AlertButton(const char* name, Transform* parent, Vector2 at, Color fill,
                                            Color text) {
    const P::LabelledButton made = P::Button(name, parent, {130, 48}, at, fill, text);
    // The kit's button in place of the plain one, on the same object.
    GameObject* object = made.Button->gameObject();
    // The object is fetched before this, as `made.Button` is gone afterwards. The removal is
    // immediate, so the object never carries both buttons.
    Object::DestroyImmediate(made.Button);
    auto* button = object->AddComponent<UiElements::VaneAnimatedButton>();
    button->Root = object->rectTransform();
    button->AnimationRect = object->rectTransform();
    button->Background = object->GetComponent<Image>();
    button->Text = made.Label;
    return button;
}

// The alert: a dimmed screen, a card with the title, the text and up to two
// buttons (the second one's container hides when the alert has one).
GameObject* BuildAlert(Transform* parent) {
    GameObject* root = ViewRoot("EventsAlertPopup", parent);
    auto* view = root->AddComponent<UiElements::VanePopupView>();
    view->_rootCanvas = root->GetComponent<Canvas>();
    root->AddComponent<Image>()->SetColor(P::Themed("um_ev_core_popup_out", Color(0, 0, 0, 0.6f)));
    // The dimming image sits on the root, outside this rect, so moving or scaling `ParentRect`
    // leaves the dimming as it is.
    RectTransform* parentRect = Child("Parent", root->transform());
    view->ParentRect = parentRect;
    RectTransform* card = GameObject::Create("Card", parentRect)->rectTransform();
    // Both anchors at the middle keep the card centred at a fixed 300 by 220, whatever the
    // screen's size.
    card->SetAnchorMin({0.5f, 0.5f});
    card->SetAnchorMax({0.5f, 0.5f});
    card->SetSizeDelta({300, 220});
    card->gameObject()->AddComponent<CanvasGroup>();
    P::Rounded(card, P::Themed("um_ev_core_popup_bg", Color::white()), true);
    view->ContentRect = card;
    RectTransform* title = GameObject::Create("Title", card)->rectTransform();
    // Anchored to the card's top edge, from 16 to 56 below it: the title is 40 high and 300 - 32 =
    // 268 wide.
    title->SetAnchorMin({0, 1});
    title->SetAnchorMax({1, 1});
    title->SetOffsetMin({16, -56});
    title->SetOffsetMax({-16, -16});
    view->Title = P::Text(title, 20, P::TitleColor(), Localization::ProjectFontStyle::BodyBold).Text;
    RectTransform* text = GameObject::Create("Text", card)->rectTransform();
    // Stretched over the card with room left for its neighbours: 220 - 72 - 60 = 88 high, starting
    // 4 below the title's lower edge. A change to the card's height goes to this text alone, since
    // the title keeps its 40.
    text->SetAnchorMin({0, 0});
    text->SetAnchorMax({1, 1});
    text->SetOffsetMin({16, 72});
    text->SetOffsetMax({-16, -60});
    view->Text = P::Text(text, 15, P::TextColor(), Localization::ProjectFontStyle::BodyDefault).Text;
    view->_button1 = AlertButton("Button1", card, {-70, 16}, P::ButtonFill(), P::ButtonText());
    // The container covers the whole card, so the second button's {70, 16} is measured like the
    // first one's {-70, 16}. The two are 140 apart and 130 wide, which leaves a gap of 10.
    RectTransform* second = Child("Button2Container", card);
    view->Button2Container = second->gameObject();
    view->_button2 = AlertButton("Button2", second, {70, 16}, P::EmptyButtonFill(), P::ButtonFill());
    return root;
}

// The loading screen: the popup's page with a close cross, over which the
// framework downloads an event's package.
GameObject* BuildLoading(Transform* parent) {
    GameObject* root = ViewRoot("EventsLoadingPopup", parent);
    auto* screen = root->AddComponent<UiElements::LoadingScreen>();
    root->AddComponent<Image>()->SetColor(P::Themed("um_ev_core_popup_bg", Color::white()));
    screen->_backButton = P::Cross(root->transform());
    return root;
}

// Fits a builder that returns a component to the registry, which takes one that returns the game
// object. The builder is copied into the registered function and must not return null, as its
// result is used at once.
template <typename TComponent, typename TBuild> void RegisterPart(const char* name, TBuild build) {
    TemplateRegistry::Register<TComponent>(
        name, [build](Transform* parent) { return build(parent)->gameObject(); });
}

} // namespace

// Call it before the framework starts and keep the result for `AddCommonPopups`. The tablet names
// use the same builders as the phone ones and differ in the variant they are registered with.
std::shared_ptr<VaneUI::UiSceneSettings> RegisterAll(const std::filesystem::path& assets) {
    const TemplateVariant tablet{DeviceKind::Tablet, std::nullopt};
    TemplateRegistry::Register<UiElements::VanePopupView>(AlertPopup, BuildAlert);
    TemplateRegistry::Register<UiElements::VanePopupView>(AlertPopupTablet, BuildAlert, tablet);
    TemplateRegistry::Register<UiElements::LoadingScreen>(LoadingPopup, BuildLoading);
    TemplateRegistry::Register<UiElements::LoadingScreen>(LoadingPopupTablet, BuildLoading, tablet);
    RegisterPart<VaneUI::Widgets::VaneBaseWidgetController>(
        BaseWidget, [clock = Core::LoadEventPicture(assets, "stopwatch")](Transform* parent) {
            auto* card = VaneUI::Widgets::WidgetTemplates::StandardCard(parent, false, nullptr, clock);
            // The result window mirrors itself for a right-to-left language; the
            // card's countdown and button label mirror back so that they read.
            for (auto* text : card->gameObject()->GetComponentsInChildren<Engine::TextComponent>(true)) {
                text->gameObject()->AddComponent<Localization::TextArabicFixer>();
            }
            return card;
        });
    RegisterPart<VaneUI::Widgets::VanePromoWidgetContent>(PromoWidgetContent, [](Transform* parent) {
        return VaneUI::Widgets::WidgetTemplates::PromoContent(parent);
    });
    RegisterPart<VaneUI::Wallet::VaneWalletChipsBehaviour>(
        WalletChips, [](Transform* parent) { return VaneUI::Wallet::WalletTemplates::Chip(parent); });
    RegisterPart<VaneUI::Wallet::VaneRewardBadgeBehaviour>(
        RewardBadge, [](Transform* parent) { return VaneUI::Wallet::WalletTemplates::Badge(parent); });
    RegisterPart<Core::CommonAvatarBadge>(AvatarBadge, [](Transform* parent) {
        return Core::CommonLockedAvatarPopupTemplates::BuildBadge(parent);
    });

    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    // The windows refer to the alert by name, so these names must match the ones registered above.
    // The loading screen is registered but not listed as a window here.
    settings->Phone().AddWindow(TemplateReference::ByName(AlertPopup));
    settings->Tablet().AddWindow(TemplateReference::ByName(AlertPopupTablet));
    return settings;
}

// Adds to the settings in place, so the object `RegisterAll` returned gains the promo, slider,
// finish and locked avatar popups. Each group is handed a pointer to `events`, which is why this
// waits until the controller exists.
void AddCommonPopups(VaneUI::UiSceneSettings& settings, Core::IEventsFramework& events) {
    Core::CommonPromoPopupTemplates::AddTo(settings, &events);
    Core::CommonSliderPopupTemplates::AddTo(settings, &events);
    Core::CommonFinishPopupTemplates::AddTo(settings, &events);
    Core::CommonLockedAvatarPopupTemplates::AddTo(settings, &events);
}

} // namespace Corvane::Tallyrun::Events::EventsSceneTemplates
