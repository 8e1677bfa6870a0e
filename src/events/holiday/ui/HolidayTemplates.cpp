/*
 * Builds the menu banner in code and registers the holiday's views by name, so a view is made when
 * the registry runs its builder with a parent. The full Register wraps the controller in small
 * functions, hands them to the short Register for the banners and the screen, then registers popup
 * middles, tutorial pages and widgets. Those functions hold the controller weakly and look it up
 * at each call, so a registered view does not keep it alive. ScreenSceneSettings comes after
 * registration, since it needs the screen's template to be known.
 */
#include "events/holiday/ui/HolidayTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerLook.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/framework/ui/widgets/EventKitPrototype.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/IHolidayScreens.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/ui/HolidayScreens.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "events/holiday/ui/screen/EventPreparationScreenTemplates.h"
#include "events/holiday/ui/widget/HolidayWidgetTemplates.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using namespace UI::TemplateParts;

// Text sizes, one set per device. BuildBanner also derives the countdown chip's height from Timer,
// so a new size moves the layout too: 14 + 8 gives 22 on a phone, 16 + 8 gives 24 on a tablet.
struct Sizes {
    float Title;
    float Timer;
    float Play;
};
constexpr Sizes Phone{20, 14, 16};
constexpr Sizes Tablet{24, 16, 18};

// Puts a label and a component holding that label and its key on the same object. No wording is
// set here, so it has to come through the key.
Engine::Handle<Core::CommonEventsLocalizedTextText> EventText(GameObject* object, const char* key, float size,
                                                              Color color, TextAlignmentOptions alignment) {
    Engine::TextComponent* label = ShrinksToFit(Label(object, size, color, alignment), size);
    auto* text = object->AddComponent<Core::CommonEventsLocalizedTextText>();
    text->_textField = label;
    text->_key = key;
    return text;
}

using Core::EventBannerLook::Themed;

// The text sits on a child stretched over `object`, while the timer takes `object` itself as its
// root, so the root can be sized to the text inside it.
Engine::Handle<Core::CommonUiTimer> Countdown(GameObject* object, float size, Color color,
                                              TextAlignmentOptions alignment) {
    Engine::TextComponent* text =
        Label(Node("Text", object->transform(), {0, 0}, {1, 1}), size, color, alignment);
    auto* timer = object->AddComponent<Core::CommonUiTimer>();
    timer->_root = object->rectTransform();
    timer->_text.Text = text;
    timer->_textRt = text->rectTransform();
    return timer;
}

// The card: the title and the countdown on the left, play on the right; a
// tap anywhere opens the event.
GameObject* BuildBanner(const EventPreparationBanner::Module& module, Transform* parent, const Sizes& s) {
    GameObject* root = GameObject::Create("EventPreparationBanner", parent);
    root->rectTransform()->Stretch();
    auto* banner = root->AddComponent<EventPreparationBanner>();
    banner->_bannerType = "holiday_banner";
    banner->_module = module;
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    banner->_themedColors = looks;
    looks->Add(Themed(Fill(root, Night, true), "um_event_preparation_banner_background"));
    // The button sits on the root and not on the Play chip, so the whole card takes the tap; Play
    // is only a coloured chip with a label.
    auto* button = root->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    banner->_button = button;
    // The title's box ends at 0.62 of the width and Play starts at 0.64, so a long title shrinks
    // rather than running under the chip.
    banner->_title = EventText(Node("Title", root->transform(), {0, 0.45f}, {0.62f, 0.92f}, {-16, 0}),
                               "um_holiday_title", s.Title, Snow, TextAlignmentOptions::Left);
    // The countdown sizes its chip to its text, from the card's bottom left.
    GameObject* timer = Node("Timer", root->transform(), {0, 0}, {0, 0}, {60, s.Timer + 8});
    // With anchor and pivot both at the bottom left corner, a wider text makes the chip grow to
    // the right and the margins of 8 hold.
    timer->rectTransform()->SetPivot({0, 0});
    timer->rectTransform()->SetAnchoredPosition({8, 8});
    banner->_timer = Countdown(timer, s.Timer, Lights, TextAlignmentOptions::Left);
    GameObject* play = Node("Play", root->transform(), {0.64f, 0.25f}, {0.96f, 0.75f});
    looks->Add(Themed(Fill(play, Lights), "um_event_preparation_banner_button"));
    banner->_play = EventText(Node("Label", play->transform(), {0, 0}, {1, 1}), "um_holiday_play_now", s.Play,
                              Night, TextAlignmentOptions::Center);
    return root;
}

} // namespace

// The body lives in this source file, so other files can use only the types instantiated below; a
// new content type needs its own line here or the link fails.
template <typename T> const T* ContentPrototype(const char* view) {
    return Core::EventKit::PrototypeOf<T>(view);
}
template const Core::CommonPromoPopupContent* ContentPrototype<Core::CommonPromoPopupContent>(const char*);
template const Core::CommonFinishPopupContent* ContentPrototype<Core::CommonFinishPopupContent>(const char*);
template const Core::CommonTutorialSliderPage* ContentPrototype<Core::CommonTutorialSliderPage>(const char*);
template const Core::CommonPromoPopupWithGradientContent*
ContentPrototype<Core::CommonPromoPopupWithGradientContent>(const char*);
template const Core::CommonPromoPopupWithGradientBackground*
ContentPrototype<Core::CommonPromoPopupWithGradientBackground>(const char*);

std::function<std::weak_ptr<Core::SubControllerThemes>()>
ThemesOf(std::weak_ptr<EventPreparationController> controller) {
    // The controller is locked when the function is called, not when it is made, so a function
    // made early still finds themes that come later.
    return [controller]() -> std::weak_ptr<Core::SubControllerThemes> {
        const auto held = controller.lock();
        return held ? held->Framework().ThemesHandle : std::weak_ptr<Core::SubControllerThemes>();
    };
}

// The two banners differ only in the sizes passed in. The builders keep their own copies of
// `module` and `stepGift`, so a view can be built again and again.
void Register(const EventPreparationBanner::Module& module, std::shared_ptr<Engine::Sprite> stepGift) {
    using Engine::DeviceKind;
    Engine::TemplateRegistry::Register<EventPreparationBanner>(
        BannerPhone, [module](Transform* parent) { return BuildBanner(module, parent, Phone); });
    Engine::TemplateRegistry::Register<EventPreparationBanner>(
        BannerTablet, [module](Transform* parent) { return BuildBanner(module, parent, Tablet); });
    Engine::TemplateRegistry::Register<EventPreparationScreenController>(
        EventPreparationScreenController::TemplateName, [stepGift = std::move(stepGift)](Transform* parent) {
            return EventPreparationScreenTemplates::BuildScreen(parent, stepGift);
        });
}

void Register(std::weak_ptr<EventPreparationController> controller, const Core::AwardLookSprites& looks,
              std::shared_ptr<Engine::Sprite> promoPicture,
              const HolidayWidgetTemplates::Pictures& cardPictures,
              std::shared_ptr<Engine::Sprite> stepGift) {
    EventPreparationBanner::Module module;
    // Null when the controller is gone, has no processor or the processor gives no event for the
    // id, so the banner has to take null as an answer.
    module.Event = [controller](std::uint32_t eventId) -> PreparationEvent* {
        const auto held = controller.lock();
        SubControllerProcessor* processor = held ? held->Processor() : nullptr;
        return processor ? processor->GetEvent(eventId) : nullptr;
    };
    module.Texts = [controller]() -> Core::SubControllerLocalization* {
        const auto held = controller.lock();
        return held ? held->Framework().Localization : nullptr;
    };
    module.Themes = ThemesOf(controller);
    module.Open = [controller](PreparationEvent& event) {
        const auto held = controller.lock();
        // `held` keeps the controller alive until the call returns, even if opening the screen
        // drops its other owners.
        if (IHolidayScreens* screens = held ? held->Screens() : nullptr) {
            screens->OpenEventScreenFromBanner(event);
        }
    };
    module.ClickSound = [controller](std::uint32_t eventId) {
        if (const auto held = controller.lock()) {
            held->PlayClickSound(eventId);
        }
    };
    Register(module, std::move(stepGift));
    RegisterPopupContents(controller, looks, std::move(promoPicture));
    RegisterTutorialPages(controller);
    HolidayWidgetTemplates::Register(cardPictures);
}

std::shared_ptr<VaneUI::UiSceneSettings> ScreenSceneSettings() {
    // Without this check the settings would name a view that cannot be built. Phone and tablet
    // share one screen template, unlike the banner, which has one for each.
    if (!Engine::TemplateRegistry::Find(EventPreparationScreenController::TemplateName)) {
        return nullptr;
    }
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    const auto screen = Engine::TemplateReference::ByName(EventPreparationScreenController::TemplateName);
    settings->Phone().AddViewController(screen);
    settings->Tablet().AddViewController(screen);
    return settings;
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates
