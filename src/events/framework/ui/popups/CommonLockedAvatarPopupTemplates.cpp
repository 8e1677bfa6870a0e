/*
 * Builds in code the object trees of three popups (locked event, avatar promotion, avatar reward)
 * and of the avatar badge, and stores the parts in the fields of the component that drives each
 * tree. AddTo registers the popup builders under their window ids, while BuildBadge is called
 * directly. A popup builder makes the root and its frame, draws one disc sprite for all its round
 * parts, adds blocks from back to front, and ends by giving a scaler the rects it works on.
 * Siblings draw in creation order, so moving a creation call changes what covers what.
 */
#include "events/framework/ui/popups/CommonLockedAvatarPopupTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/BadgeProgressBar.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarPopupScalers.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonEventsPopupBackgroundController.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupScaler.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupVc.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Corvane::Tallyrun::Events::Core::CommonLockedAvatarPopupTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Localization::ProjectFontStyle;
namespace P = CommonPopupTemplateParts;

// One colour serves both the no-connection circle and the slash over its white mark, so in the
// popups the slash looks cut out of the mark.
Color Muted() {
    return P::Themed("um_ev_core_popup_dots_off", Color::FromBytes(0xB8, 0xBF, 0xCC));
}

// A child of `parent` of `size`, centred on its anchor point `anchor`, moved by `offset`.
RectTransform* At(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                  Engine::Vector2 anchor = {0.5f, 0.5f}, Engine::Vector2 offset = {0, 0}) {
    RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
    // Both anchors sit on one point, so the size delta is the real size and does not follow the
    // parent's size. The rect is centred on that point only while its pivot stays in the middle: a
    // caller that sets another pivot afterwards shifts the rect, because the offset is measured to
    // the pivot.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
}

Image* Paint(RectTransform* rt, Color color, std::shared_ptr<Engine::Sprite> sprite = nullptr) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    // Painted images are decoration and must not catch touches meant for a button. A caller that
    // needs touches switches them on again afterwards, as BuildBadge does for its track.
    image->SetRaycastTarget(false);
    return image;
}

// A padlock: a shackle (a ring, its lower part hidden) over a body.
RectTransform* Padlock(const char* name, Engine::Transform* parent, float size, Engine::Vector2 anchor,
                       Engine::Vector2 offset, const std::shared_ptr<Engine::Sprite>& disc) {
    // All parts are shares of `size`, so the lock keeps its shape at 44, 40 and 28. At 44 the
    // shackle is 26.4 across and the body 35.2 by 24.2.
    RectTransform* lock = At(name, parent, {size, size}, anchor, offset);
    const Color ink = P::Themed("um_ev_core_popup_lock", Color::FromBytes(0xF2, 0xC9, 0x4C));
    // Hung from the top edge: the centre lies 0.3 of the size down, which is the shackle's own
    // radius, so its top touches the lock's top. At 44 it reaches from 44 down to 17.6 above the
    // bottom.
    Image* shackle =
        Paint(At("Shackle", lock, {size * 0.6f, size * 0.6f}, {0.5f, 1}, {0, -size * 0.3f}), ink, disc);
    // The disc becomes a ring by covering its middle with the popup's background colour. Nothing
    // is really cut out, so on another background the hole would show as a spot.
    Paint(At("Hole", shackle->rectTransform(), {size * 0.36f, size * 0.36f}),
          P::Themed("um_ev_core_popup_bg", Color::white()), disc);
    // Made last so that it covers the shackle's lower part. Its offset is half its height, which
    // puts it flush with the bottom: at 44 it ends at 24.2, hiding the shackle's lowest 6.6.
    Paint(At("Body", lock, {size * 0.8f, size * 0.55f}, {0.5f, 0}, {0, size * 0.275f}), ink);
    return lock;
}

// The countdown's text across its block.
CommonUiTimer* Countdown(RectTransform* block) {
    RectTransform* textRt = GameObject::Create("Text", block)->rectTransform();
    textRt->Stretch();
    CommonTextTextFontPair text =
        P::Text(textRt, 16, P::Themed("um_ev_core_popup_timer_text", P::TextColor()),
                ProjectFontStyle::FootnoteMedium);
    // Keeps the countdown on one line, whatever the width of its block.
    text.Text->SetEnableWordWrapping(false);
    auto* timer = block->gameObject()->AddComponent<CommonUiTimer>();
    // The timer's root is the whole block, while its text rect is the stretched child; the two
    // must stay different objects in the same tree.
    timer->_root = block;
    timer->_text = text;
    timer->_textRt = textRt;
    return timer;
}

// The round avatar and its four looks: loaded, no connection, the default
// picture and loading.
struct AvatarLooks {
    // Plain pointers into the tree that Avatar has just built. They own nothing; the builders copy
    // them into their popup's fields straight away.
    Image *Background, *Shadow, *Picture;
    GameObject *Loaded, *NoInternet, *Default, *Spinner;
};

AvatarLooks Avatar(RectTransform* block, const std::shared_ptr<Engine::Sprite>& disc) {
    // Reads the size from the block, so the block needs its fixed size before this call. Both
    // callers create it with At at 160, where size delta equals size; a stretched block would give
    // a wrong number here.
    const float size = block->sizeDelta().x;
    AvatarLooks looks{};
    // The shadow is the first child and sits 4 lower, so only a thin crescent shows below the
    // background disc of the same size.
    looks.Shadow =
        Paint(At("Shadow", block, {size, size}, {0.5f, 0.5f}, {0, -4}), Color(0, 0, 0, 0.18f), disc);
    looks.Background = Paint(At("Background", block, {size, size}), P::EmptyButtonFill(), disc);
    // Each look is 12 smaller than the block, which leaves a rim of 6 of the background all round:
    // 148 in 160.
    RectTransform* loaded = At("Avatar", block, {size - 12, size - 12});
    looks.Picture = Paint(loaded, Color::white(), disc);
    looks.Loaded = loaded->gameObject();

    // The looks are stacked siblings and this function leaves all of them active. Each has its own
    // root object, so that one can be shown or hidden without touching the others.
    RectTransform* none = At("NoInternet", block, {size - 12, size - 12});
    Paint(none, Muted(), disc);
    // A struck-out dot low in the circle: the spinner turns above it while loading.
    RectTransform* mark = At("Mark", none, {size * 0.2f, size * 0.2f}, {0.5f, 0.5f}, {0, -size * 0.3f});
    Paint(mark, Color::white(), disc);
    RectTransform* slash = At("Slash", mark, {size * 0.3f, 4});
    // At 160 the bar is 48 long over a mark 32 across, so once turned it sticks out on both sides;
    // there it has the circle's own colour and cannot be seen.
    slash->SetLocalEulerAngles({0, 0, 45});
    Paint(slash, Muted());
    looks.NoInternet = none->gameObject();

    RectTransform* fallback = At("Default", block, {size - 12, size - 12});
    Paint(fallback, P::Themed("um_ev_core_popup_avatar_default", Color::FromBytes(0x9B, 0xB7, 0xE0)), disc);
    // A simple figure: at 160 the head is 54.4 across with its centre 16 above the middle, and the
    // shoulders are a plain 89.6 by 32 bar centred 32 below it.
    Paint(At("Head", fallback, {size * 0.34f, size * 0.34f}, {0.5f, 0.5f}, {0, size * 0.1f}), Color::white(),
          disc);
    Paint(At("Shoulders", fallback, {size * 0.56f, size * 0.2f}, {0.5f, 0.5f}, {0, -size * 0.2f}),
          Color::white());
    looks.Default = fallback->gameObject();

    RectTransform* spinner = At("Spinner", block, {44, 44});
    // A disc of 44 with a 32 disc over it leaves a band 6 wide. Three quarters of it are filled,
    // because a full ring would look the same at every angle and its turning could not be seen.
    Image* ring =
        Paint(At("Ring", spinner, {44, 44}), P::Themed("um_ev_core_popup_loader", P::ButtonFill()), disc);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillAmount(0.75f);
    // Uses the same colour as the avatar's background disc, so the covered middle blends in with
    // it.
    Paint(At("Hole", spinner, {32, 32}), P::EmptyButtonFill(), disc);
    spinner->gameObject()->AddComponent<CommonEventsSpinner>();
    looks.Spinner = spinner->gameObject();
    return looks;
}

GameObject* BuildLocked(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonGradualLaunchLockedPopup", parent);
    auto* popup = root->AddComponent<CommonGradualLaunchLockedPopupVc>();
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    const auto disc = DiscSprite();

    // The event's background, painted over the body's card.
    RectTransform* background = GameObject::Create("Background", frame.Body)->rectTransform();
    // Fills the body and is created before the other blocks, so the event's picture lies under all
    // of them.
    background->Stretch();
    auto* painter = background->gameObject()->AddComponent<CommonEventsPopupBackgroundController>();
    painter->RootRt = background;
    popup->_backgroundController = painter;

    RectTransform* content = P::TopBlock("Content", frame.Body, 0, 0);
    popup->_contentHolder = content;
    RectTransform* lock = Padlock("Padlock", frame.Body, 44, {0.5f, 1}, {0, 0}, disc);
    // Top pivot on the top anchor: the lock hangs from the body's upper edge as built. The scaler
    // receives its rect below.
    lock->SetPivot({0.5f, 1});
    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    popup->_title = P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold);
    RectTransform* text = P::TopBlock("Text", frame.Body, 40);
    popup->_text = P::Text(text, 16, P::TextColor(), ProjectFontStyle::BodyDefault);

    // The bar with its caption to its right, above the countdown and OK.
    RectTransform* block = At("SliderBlock", frame.Body, {260, 28}, {0.5f, 0}, {0, 106});
    // With the pivot at the bottom, the block stands on its offset and covers 106 to 134 above the
    // body's bottom. The countdown is centred on 90 and 24 tall, so it ends at 102, 4 below the
    // bar's block.
    block->SetPivot({0.5f, 0});
    // The offset is a margin of 10 plus half the bar's width, since the bar is centred on its
    // position. It covers 10 to 170 of the block's 260, and the caption 190 to 250. Change the 80
    // together with the width of 160.
    RectTransform* bar = At("Slider", block, {160, 14}, {0, 0.5f}, {10 + 80, 0});
    Paint(bar, P::EmptyButtonFill());
    RectTransform* fillArea = GameObject::Create("FillArea", bar)->rectTransform();
    fillArea->Stretch();
    Image* fill = Paint(fillArea, P::Themed("um_ev_core_popup_progress", Color::FromBytes(0x27, 0xAE, 0x60)));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    popup->_sliderFill = fill;
    // The fill area and the fill are one object here, so switching the area off takes the fill
    // with it.
    popup->_sliderFillArea = fillArea->gameObject();
    RectTransform* caption = At("Caption", block, {60, 28}, {1, 0.5f}, {-10, 0});
    caption->SetPivot({1, 0.5f});
    // The text fills its own rect, so that it mirrors in place in Arabic.
    RectTransform* captionRt = GameObject::Create("Text", caption)->rectTransform();
    captionRt->Stretch();
    CommonTextTextFontPair captionText =
        P::Text(captionRt, 16, P::TitleColor(), ProjectFontStyle::FootnoteMedium);
    captionText.Text->SetEnableWordWrapping(false);
    popup->_sliderText = captionText;
    RectTransform* countdown = At("Countdown", frame.Body, {279, 24}, {0.5f, 0}, {0, 90});
    popup->_timer = Countdown(countdown);

    const auto ok = P::Button("Ok", frame.Body, {279, 50}, {0, 24}, P::ButtonFill(), P::ButtonText());
    popup->_buttonOk = ok.Button;
    popup->_buttonOkText = ok.Label;

    auto* scaler = root->AddComponent<CommonGradualLaunchLockedPopupScaler>();
    // The scaler gets the outer caption rect, not the stretched text inside it, so moving or
    // resizing the caption carries the text along.
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_contentRt = content;
    scaler->_lockerRt = lock;
    scaler->_sliderBlockRt = block;
    scaler->_sliderRt = bar;
    scaler->_sliderTextRt = caption;
    scaler->_textRt = text;
    popup->_scaler = scaler;
    return root;
}

GameObject* BuildPromotion(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonAvatarPromotionPopup", parent);
    auto* popup = root->AddComponent<CommonAvatarPromotionPopupVc>();
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    popup->_popupRt = frame.Body;
    // Relies on MakeFrame having put a canvas group on the body; nothing is added here.
    popup->_popupCg = frame.Body->gameObject()->GetComponent<Engine::CanvasGroup>();
    // The overlay is found by name and used at once, so the root must have a child called "Back"
    // with an image on it. Renaming that child breaks this popup.
    popup->_overlayImg = root->transform()->Find("Back")->GetComponent<Image>();
    const auto disc = DiscSprite();

    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    title->SetAnchoredPosition({0, -32});
    popup->_title = P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold);

    // The avatar flies on its own canvas, so it can draw above the badge's screen.
    RectTransform* avatar = At("AvatarBlock", frame.Body, {160, 160}, {0.5f, 1});
    avatar->gameObject()->AddComponent<Engine::Canvas>();
    popup->_avatarAnimationTransform = avatar;
    popup->_avatarAnimationCanvas = avatar->gameObject()->GetComponent<Engine::Canvas>();
    const AvatarLooks looks = Avatar(avatar, disc);
    popup->_avatarBackground = looks.Background;
    popup->_avatarShadow = looks.Shadow;
    popup->_avatarShadowImage = looks.Shadow;
    // The same disc that shapes the shadow image is also stored as a sprite of its own, so the
    // popup holds both the image and a sprite for it.
    popup->_avatarPromoShadow = disc;
    popup->_avatarImage = looks.Picture;
    popup->_avatarGo = looks.Loaded;
    popup->_noInternet = looks.NoInternet;
    popup->_defaultAvatar = looks.Default;
    popup->_spinner = looks.Spinner;
    // The lock is 40 across and its centre lies 18 in from the avatar's lower right corner, so it
    // overhangs the corner by 2 each way. It is created after the looks and therefore covers all
    // of them.
    RectTransform* lock = Padlock("Lock", avatar, 40, {1, 0}, {-18, 18}, disc);
    // A group on the lock's root lets its three images fade as one.
    popup->_lockCg = lock->gameObject()->AddComponent<Engine::CanvasGroup>();

    RectTransform* countdown = P::TopBlock("Countdown", frame.Body, 30);
    popup->_timer = Countdown(countdown);
    RectTransform* text = P::TopBlock("Text", frame.Body, 40);
    popup->_text = P::Text(text, 16, P::TextColor(), ProjectFontStyle::BodyDefault);
    const auto button =
        P::Button("Continue", frame.Body, {279, 50}, {0, 24}, P::ButtonFill(), P::ButtonText());
    popup->_button = button.Button;
    popup->_buttonText = button.Label;

    auto* scaler = root->AddComponent<CommonAvatarPromotionPopupScaler>();
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_avatarRt = avatar;
    scaler->_timerRt = countdown;
    scaler->_textRt = text;
    popup->_scaler = scaler;
    return root;
}

GameObject* BuildReward(Engine::Transform* parent) {
    GameObject* root = P::Root("CommonAvatarRewardPopup", parent);
    auto* popup = root->AddComponent<CommonAvatarRewardPopupVc>();
    const P::Frame frame = P::MakeFrame(root, *popup);
    popup->_canvas = frame.Canvas;
    const auto disc = DiscSprite();

    RectTransform* title = P::TopBlock("Title", frame.Body, 30);
    title->SetAnchoredPosition({0, -32});
    popup->_title = P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold);
    RectTransform* avatar = At("Avatar", frame.Body, {160, 160}, {0.5f, 1});
    avatar->SetPivot({0.5f, 1});
    // The frame ring behind the avatar, in the prize colour.
    Image* ring = Paint(At("Frame", avatar, {176, 176}),
                        P::Themed("um_ev_core_popup_reward_icon_bg", Color::FromBytes(0xF2, 0xC9, 0x4C)));
    popup->_frameImage = ring;
    popup->_avatarRewardFrame = disc;
    const AvatarLooks looks = Avatar(avatar, disc);
    popup->_avatarShadowImage = looks.Shadow;
    popup->_noWifiShadowImage = looks.Background;
    popup->_avatarRewardShadowSprite = disc;
    popup->_avatarRewardNoWiFiSprite = disc;
    popup->_avatarImage = looks.Picture;
    popup->_avatarGo = looks.Loaded;
    popup->_noInternet = looks.NoInternet;
    popup->_defaultAvatarGo = looks.Default;
    popup->_loaderGo = looks.Spinner;

    RectTransform* text = P::TopBlock("Text", frame.Body, 40);
    popup->_text = P::Text(text, 16, P::TextColor(), ProjectFontStyle::BodyDefault);
    // Both buttons are 50 tall and their offsets, 82 and 24, differ by 58, so a gap of 8 stays
    // between them. "Later" takes the empty style, with the fill colour of "Apply" for its label.
    const auto apply = P::Button("Apply", frame.Body, {279, 50}, {0, 82}, P::ButtonFill(), P::ButtonText());
    popup->_buttonApply = apply.Button;
    popup->_buttonApplyText = apply.Label;
    const auto later =
        P::Button("Later", frame.Body, {279, 50}, {0, 24}, P::EmptyButtonFill(), P::ButtonFill());
    popup->_buttonLater = later.Button;
    popup->_buttonLaterText = later.Label;

    auto* scaler = root->AddComponent<CommonAvatarRewardPopupScaler>();
    scaler->_popupRt = frame.Body;
    scaler->_titleRt = title;
    scaler->_avatarRt = avatar;
    scaler->_textRt = text;
    popup->_scaler = scaler;
    return root;
}

} // namespace

std::shared_ptr<Engine::Sprite> DiscSprite(int size, bool sliced) {
    // The texture is white with only its alpha varying, so an image's colour tints it and one
    // sprite serves every round part.
    const float radius = static_cast<float>(size) / 2;
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measures from the pixel's middle, hence the half. The centre falls between pixels
            // when the size is even, and the disc comes out symmetrical.
            const float dx = static_cast<float>(x) + 0.5f - radius,
                        dy = static_cast<float>(y) + 0.5f - radius;
            // Distance from the rim, positive inside. Clamped to 0..1 it gives a soft edge one
            // pixel wide: at size 96, pixel (0, 48) is about 47.5 from the centre and gets alpha
            // 0.5, while corner (0, 0) is 67.2 away and gets 0.
            const float edge = radius - std::sqrt(dx * dx + dy * dy);
            texture->SetPixel(x, y, {1, 1, 1, std::clamp(edge, 0.0f, 1.0f)});
        }
    texture->Apply();
    // Borders of one less than the radius leave a thin middle to stretch: at 96 each border is 47
    // and 2 pixels remain. Unsliced, the borders are 0 and the disc scales as a whole.
    const float border = sliced ? radius - 1 : 0;
    const float side = static_cast<float>(size);
    return Engine::Sprite::Create(texture, {0, 0, side, side}, {0.5f, 0.5f}, 100,
                                  {border, border, border, border});
}

void AddTo(VaneUI::UiSceneSettings& settings, IEventsFramework* events) {
    // The id given here must be the one passed to AddPopup below. A further popup needs both a
    // Register call and an entry in the loop.
    Engine::TemplateRegistry::Register<CommonGradualLaunchLockedPopupVc>(Locked,
                                                                         P::BoundTo(events, BuildLocked));
    Engine::TemplateRegistry::Register<CommonAvatarPromotionPopupVc>(AvatarPromotion,
                                                                     P::BoundTo(events, BuildPromotion));
    Engine::TemplateRegistry::Register<CommonAvatarRewardPopupVc>(AvatarReward,
                                                                  P::BoundTo(events, BuildReward));
    for (const char* name : {Locked, AvatarPromotion, AvatarReward})
        P::AddPopup(settings, name);
}

CommonAvatarBadge* BuildBadge(Engine::Transform* parent) {
    const auto disc = DiscSprite();
    // The offset goes to the badge's centre: 64 in from the right leaves 16 beside its 96, and 140
    // down leaves 92 above it.
    RectTransform* root = At("AvatarBadge", parent, {96, 96}, {1, 1}, {-64, -140});
    root->gameObject()->AddComponent<Engine::Canvas>();
    auto* badge = root->gameObject()->AddComponent<CommonAvatarBadge>();
    badge->_canvas = root->gameObject()->GetComponent<Engine::Canvas>();
    badge->_animationRootRt = root;
    badge->_badgeShadow = Paint(At("Shadow", root, {96, 96}, {0.5f, 0.5f}, {0, -3}), Color(0, 0, 0, 0.2f));
    badge->_avatarBadgeBodyShadow = disc;
    Paint(At("Card", root, {96, 96}), P::Themed("um_ev_core_popup_bg", Color::white()), disc);

    auto* ring = GameObject::Create("Ring", root)->AddComponent<BadgeProgressBar>();
    ring->rectTransform()->Stretch();
    // Track and progress are 88 across and the hole is 74, so the visible band is 7 wide, from
    // radius 37 to 44. All three must stay centred on one point.
    Image* back = Paint(At("Track", ring->rectTransform(), {88, 88}), P::EmptyButtonFill(), disc);
    Image* bar = Paint(At("Progress", ring->rectTransform(), {88, 88}),
                       P::Themed("um_ev_core_popup_progress", Color::FromBytes(0x27, 0xAE, 0x60)), disc);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Radial360);
    bar->SetFillOrigin(2);
    Paint(At("Hole", ring->rectTransform(), {74, 74}), P::Themed("um_ev_core_popup_bg", Color::white()),
          disc);
    // Each dot turns about the badge's centre: its pivot lies there, the
    // ring's radius below the dot (at no turn the dot is at the top).
    const auto dot = [&](const char* name) {
        RectTransform* rt = At(name, ring->rectTransform(), {8, 8});
        // The pivot is given in shares of the dot's 8: 0.5 - 5.0625 = -4.5625, or 36.5 below its
        // lower edge and 40.5 below its centre. That is the middle of the band between 37 and 44,
        // so changing the ring's or the dot's size means changing this too.
        rt->SetPivot({0.5f, 0.5f - 40.5f / 8});
        // Takes the bar's colour, so the dots merge with it as rounded ends.
        return Paint(rt, bar->color(), disc);
    };
    ring->_background = back;
    ring->_loadingBar = bar;
    ring->_dotStatic = dot("StartDot");
    ring->_dotDynamic = dot("EndDot");
    badge->_progressBar = ring;

    // At 68 across it stays inside the ring's hole of 74, with 3 to spare on each side.
    RectTransform* avatar = At("AvatarRoot", root, {68, 68});
    badge->_avatarRootRt = avatar;
    // Opaque: the entrance fades it in to full alpha.
    badge->_avatarShadow = Paint(At("AvatarShadow", avatar, {68, 68}, {0.5f, 0.5f}, {0, -2}),
                                 Color::FromBytes(0xC9, 0xCF, 0xDA));
    badge->_avatarBadgeAvatarShadow = disc;
    RectTransform* picture = At("Avatar", avatar, {64, 64});
    badge->_avatarImage = Paint(picture, Color::white(), disc);
    badge->_avatarGo = picture->gameObject();
    // Picture and no-connection look each have their own group, so their alphas can change
    // separately.
    badge->_avatarCg = picture->gameObject()->AddComponent<Engine::CanvasGroup>();
    RectTransform* none = At("NoInternet", avatar, {64, 64});
    Paint(none, Muted(), disc);
    RectTransform* slash = At("Slash", none, {38, 6});
    slash->SetLocalEulerAngles({0, 0, 45});
    Paint(slash, Color::white());
    badge->_noInternet = none->gameObject();
    badge->_noInternetCg = none->gameObject()->AddComponent<Engine::CanvasGroup>();
    badge->_lockerRt = Padlock("Lock", root, 28, {1, 0}, {-12, 12}, disc);
    // The shine sweeps inside the square that fits in the badge's round: a
    // rect clip costs a frame next to nothing, a shaped mask doubled it.
    RectTransform* shineArea = At("ShineArea", root, {66, 66});
    shineArea->gameObject()->AddComponent<Engine::RectMask2D>();
    // Much longer than the square, so that after the 30 degree turn its ends still lie outside the
    // clip and only a slanted stripe is seen.
    RectTransform* shine = At("Shine", shineArea, {14, 120});
    shine->SetLocalEulerAngles({0, 0, -30});
    Paint(shine, Color(1, 1, 1, 0.35f));
    badge->_shineRt = shine;
    // Paint has switched touches off on the images made here, so one must take them for the button
    // on the root. The track is chosen, which makes the touch area 88 wide.
    back->SetRaycastTarget(true);
    badge->_button = root->gameObject()->AddComponent<Engine::Button>();
    return badge;
}

} // namespace Corvane::Tallyrun::Events::Core::CommonLockedAvatarPopupTemplates
