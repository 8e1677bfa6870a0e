/*
 * Registers the templates for four popup contents: promo, promo with gradient, finish lost and
 * finish won. Each builder assembles the objects with default colours, then gives the content what
 * it needs to look up an event's own theme or pictures later. These lookups ask for the controller
 * at every call, so the templates can be registered before a controller exists. The two Detail
 * helpers put the looked-up colours and picture over the defaults, and leave a usable look when
 * something is missing.
 */
#include "events/postcard/ui/PostcardPopupContents.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/postcard/event/PostcardEvent.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/ui/PostcardAwardView.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Postcard {

// Applies an event's colours as a set or not at all: every colour is looked up before the first
// one is set, so a theme with gaps can't mix with the default colours. If both gradient colours
// exist but the frame's doesn't, needsFrame decides: true changes nothing, false tints the
// gradient and leaves the frame as it was.
void Detail::ColourContent(const Core::CommonEventThemesController* themes, std::uint32_t eventId,
                           UiElements::UIGradient* gradient, Engine::Image* frame, const std::string& top,
                           const std::string& bottom, const std::string& frameKey, bool needsFrame) {
    if (!themes || !gradient) {
        return;
    }
    const auto first = themes->GetColor(eventId, 0, top, false, false);
    const auto second = themes->GetColor(eventId, 0, bottom, false, false);
    // An empty key means the content has no frame colour. Together with needsFrame that stops the
    // whole change.
    const auto framed = frameKey.empty() ? std::nullopt : themes->GetColor(eventId, frameKey, false, false);
    if (!first || !second || (needsFrame && !framed)) {
        return;
    }
    gradient->SetColors(*first, *second);
    gradient->SetEnabled(true);
    // Comes after the colours and the enabling, so that the update works with the new state.
    gradient->ManualUpdate();
    if (frame && framed) {
        frame->SetColor(*framed);
    }
}

void Detail::ShowPicture(Engine::Image* picture, std::shared_ptr<Engine::Sprite> shown,
                         const std::shared_ptr<Engine::Sprite>& drawn) {
    if (!picture) {
        return;
    }
    // The event's picture wins and the drawn one stands in for it. With neither, the object is
    // switched off, so no blank image covers the card.
    if (!shown) {
        shown = drawn;
    }
    picture->gameObject()->SetActive(shown != nullptr);
    // The move has to stay last: it empties the pointer, and the test above would then hide every
    // picture.
    picture->SetSprite(std::move(shown));
}

// The result holds only the function that finds the controller. Each call looks up controller,
// event and current stage afresh, so the picture follows the event's progress. An empty function,
// a missing controller or an unknown event gives null, which ShowPicture answers with the drawn
// picture.
PostcardPictureSource PicturesOf(std::function<PostcardController*()> controller) {
    return [controller = std::move(controller)](std::uint32_t eventId) -> std::shared_ptr<Engine::Sprite> {
        PostcardController* found = controller ? controller() : nullptr;
        const auto event = found ? found->Processor().GetEvent(eventId) : nullptr;
        return event ? event->GetCustomAward(event->ProgressRules().CurrentStageIndex()) : nullptr;
    };
}

// Looks the controller up at each call, as PicturesOf does. The returned pointer is borrowed from
// the controller's fronts, so callers should ask again at each use and not keep it; it may be
// null.
PostcardThemesSource ThemesOf(std::function<PostcardController*()> controller) {
    return [controller = std::move(controller)]() -> const Core::CommonEventThemesController* {
        PostcardController* found = controller ? controller() : nullptr;
        return found ? found->Fronts().Themes : nullptr;
    };
}

namespace {

using Engine::Color;
using Engine::GameObject;
using namespace UI::TemplateParts;

// What the promo and time-up contents show in their card.
struct ContentPictures {
    PostcardPictureSource OfEvent;
    std::shared_ptr<Engine::Sprite> Drawn;
};

// A content block of `height`: a white card the gradient tints, framed,
// the postcard's picture whole in the card's middle.
template <class Content>
GameObject* BuildContent(const char* name, Engine::Transform* parent, float height, const char* keys,
                         PostcardThemesSource themes, const ContentPictures& pictures) {
    // Serves both the promo and the lost finish, so Content must have every field that is filled
    // in below, under these names.
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<Content>();
    content->_rt = root->rectTransform();
    content->_height = height;
    GameObject* frame = Node("Frame", root->transform(), {0.1f, 0.05f}, {0.9f, 0.95f});
    content->_frame = Fill(frame, Color::FromBytes(0x8E, 0x2A, 0x4E));
    // The card is slightly smaller than its frame, which leaves the frame's fill visible as a
    // border.
    GameObject* card = Node("Card", frame->transform(), {0, 0}, {1, 1}, {-8, -8});
    Fill(card, Color::white());
    auto* gradient = card->AddComponent<UiElements::UIGradient>();
    // These two colours stay when ColourContent finds no complete theme.
    gradient->SetColors(Color::FromBytes(0xF2, 0x9C, 0xB8), Color::FromBytes(0xC2, 0x45, 0x6E));
    content->_gradient = gradient;
    GameObject* picture = Node("Picture", card->transform(), {0, 0}, {1, 1}, {-12, -12});
    auto* image = picture->AddComponent<Engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Starts hidden because it has no sprite yet; ShowPicture switches it on once there is one.
    picture->SetActive(false);
    content->_picture = image;
    content->_pictures = pictures.OfEvent;
    content->_drawnPicture = pictures.Drawn;
    // The middle part tells the contents apart: "finish_lose" gives
    // um_ev_postcard_finish_lose_gradient_top here. A theme has to use exactly these names, or its
    // colours aren't found.
    content->_colorKeyTop = std::string("um_ev_postcard_") + keys + "_gradient_top";
    content->_colorKeyBottom = std::string("um_ev_postcard_") + keys + "_gradient_bottom";
    content->_colorKeyFrame = std::string("um_ev_postcard_") + keys + "_frame";
    content->_themes = std::move(themes);
    return root;
}

GameObject* BuildGradientContent(Engine::Transform* parent, PostcardThemesSource themes) {
    GameObject* root = GameObject::Create("PostcardPromoWithGradientContent", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<PostcardPromoWithGradientContent>();
    content->_rt = root->rectTransform();
    content->_background =
        Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Color::FromBytes(0xF2, 0x9C, 0xB8));
    // One colour is enough here, as the background is a flat fill. No height is set, so
    // ShowAndGetHeight returns the one the content already has.
    content->_backgroundColorKeyTop = "um_ev_postcard_promopopup_background_top";
    content->_themes = std::move(themes);
    return root;
}

// The awards of the first two postcards side by side, each over a light
// slot that shows while the picture loads or when it failed.
GameObject* BuildWinContent(Engine::Transform* parent, std::function<PostcardController*()> controller,
                            const Core::AwardLookSprites& looks) {
    GameObject* root = GameObject::Create("PostcardFinishContentWin", parent);
    root->rectTransform()->Stretch();
    auto* content = root->AddComponent<PostcardFinishPopupContentWin>();
    content->_rt = root->rectTransform();
    content->_controller = std::move(controller);
    content->_themedColors = root->AddComponent<Core::CommonEventsThemedColorList>();
    // Each slot is 0.32 wide: the first spans 0.12 to 0.44 and the second 0.56 to 0.88, which
    // leaves 0.12 at both sides and between them. A third stage would need new positions.
    for (std::uint32_t stage = 0; stage < 2; ++stage) {
        const float left = stage == 0 ? 0.12f : 0.56f;
        GameObject* slot =
            Node(stage == 0 ? "Award0" : "Award1", root->transform(), {left, 0.08f}, {left + 0.32f, 0.92f});
        GameObject* background = Node("LoadFailed", slot->transform(), {0, 0}, {1, 1});
        Fill(background, Color::FromBytes(0xF6, 0xE1, 0xE8));
        // The slot's background and the spinner both start switched off; the award view receives
        // them below and controls them from then on.
        background->SetActive(false);
        GameObject* picture = Node("Image", slot->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {88, 88});
        auto* view = slot->AddComponent<PostcardAwardView>();
        view->_stageId = stage;
        view->_noWifiSprite = looks.Unavailable;
        view->_spinnerSprite = looks.Spinner;
        view->_awardImage = Fill(picture, Color::white());
        auto* spinner = picture->AddComponent<Core::CommonEventsSpinner>();
        spinner->SetEnabled(false);
        view->_spinner = spinner;
        view->_loadFailedBackground = background;
        // Views are added in stage order, so a view's place in the list equals its stage id.
        content->_awardViews.emplace_back(view);
    }
    return root;
}

} // namespace

void PostcardPromoWithGradientContent::DescribeCopy(
    Engine::CopyDescription<PostcardPromoWithGradientContent>& d) {
    d.Base<EventKitBackgroundContent>();
}

float PostcardPromoWithGradientContent::ShowAndGetHeight() {
    const Core::CommonEventThemesController* themes = _themes ? _themes() : nullptr;
    const auto colour =
        themes ? themes->GetColor(EventId, _backgroundColorKeyTop, false, false) : std::nullopt;
    // Without a source, themes or a matching colour, the background keeps the colour it has. The
    // height is returned either way, so the popup's layout doesn't depend on the theme.
    if (Engine::Image* background = _background.Get(); background && colour) {
        background->SetColor(*colour);
    }
    return _height;
}

void RegisterPopupContents(std::function<PostcardController*()> controller, Core::AwardLookSprites looks,
                           std::shared_ptr<Engine::Sprite> drawnPostcard) {
    namespace Registry = Engine::TemplateRegistry;
    // The controller function is copied here and for the pictures, not moved, because the win
    // content's builder below still needs it.
    const PostcardThemesSource themes = ThemesOf(controller);
    const ContentPictures pictures{PicturesOf(controller), std::move(drawnPostcard)};
    // The builders run after this function has returned, so they capture their sources by value.
    // Contents made from them share the one drawn sprite.
    Registry::Register<PostcardPromoContent>(
        SubControllerUi::PromoContentTemplateName, [themes, pictures](Engine::Transform* parent) {
            return BuildContent<PostcardPromoContent>("PostcardPromoContent", parent, 156, "promopopup",
                                                      themes, pictures);
        });
    Registry::Register<PostcardPromoWithGradientContent>(
        SubControllerUi::PromoWithGradientContentTemplateName,
        [themes](Engine::Transform* parent) { return BuildGradientContent(parent, themes); });
    Registry::Register<PostcardFinishContent>(
        SubControllerUi::FinishLoseContentTemplateName, [themes, pictures](Engine::Transform* parent) {
            return BuildContent<PostcardFinishContent>("PostcardFinishContentLose", parent, 156,
                                                       "finish_lose", themes, pictures);
        });
    // Unlike the others, this content gets the controller function itself, since it shows the
    // awards of two fixed stages and not the current stage's picture.
    Registry::Register<PostcardFinishPopupContentWin>(SubControllerUi::FinishWinContentTemplateName,
                                                      [controller, looks](Engine::Transform* parent) {
                                                          return BuildWinContent(parent, controller, looks);
                                                      });
}

} // namespace Corvane::Tallyrun::Events::Postcard
