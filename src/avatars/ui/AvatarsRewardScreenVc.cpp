/*
 * Presents one newly unlocked avatar in a window that is built in code, and lets the player select
 * it or leave it. The registered template creates the objects, fills the handles and passes the
 * root in before OnInit needs it. Open stores the data that ShowLogic reads for the gradient and
 * the picture, so it has to come before the show. ShowLogic leaves all parts invisible, and
 * OnSubscribe starts the animation that brings them in. Both buttons and the escape key end in
 * Back, which leaves the navigation to the adapter.
 */
#include "avatars/ui/AvatarsRewardScreenVc.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/core/AvatarsLocalizationController.h"
#include "avatars/ui/AvatarsPictureViews.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "avatars/ui/AvatarsWindowBlackout.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <utility>

namespace Corvane::Avatars {

namespace {

// The analytics name, shared by the screen event and both button actions. The template goes by a
// different name, TemplateName.
constexpr const char* RewardScreen = "avatars_new_unlocked";

Engine::Color ToColor(const AvatarsColor& c) {
    return {c.R, c.G, c.B, c.A};
}

// The gradient's colour from the current theme, else the game's default.
Engine::Color ThemeColor(const char* key, const AvatarsColor& fallback) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(ToColor(fallback));
}

} // namespace

// The points are only stored here and handed out by GetGradientData, so the graphic has to be
// marked dirty or it would keep its old colours.
void AvatarsGradientMeshEffect::Initialize(std::vector<UiElements::VaneGradientPoint> points) {
    _points = std::move(points);
    MarkGraphicDirty();
}

// Lists what a copy of the window takes along, including the root and the default picture, so a
// copy needs no SetRoot of its own. The opened data, the sequence and the buttons' resting heights
// are not listed: Open, StartAnimation and OnInit fill them for each window.
void AvatarsRewardScreenVc::DescribeCopy(Engine::CopyDescription<AvatarsRewardScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&AvatarsRewardScreenVc::_spriteContainer)
        .Reference(&AvatarsRewardScreenVc::_avatarCanvasGroup)
        .Reference(&AvatarsRewardScreenVc::_raysCanvasGroup)
        .Reference(&AvatarsRewardScreenVc::_title)
        .Reference(&AvatarsRewardScreenVc::_description)
        .Reference(&AvatarsRewardScreenVc::_applyButton)
        .Reference(&AvatarsRewardScreenVc::_applyButtonCanvasGroup)
        .Reference(&AvatarsRewardScreenVc::_laterButton)
        .Reference(&AvatarsRewardScreenVc::_laterButtonCanvasGroup)
        .Reference(&AvatarsRewardScreenVc::_gradient)
        .Field(&AvatarsRewardScreenVc::_gradientPoints)
        .Field(&AvatarsRewardScreenVc::_root)
        .Field(&AvatarsRewardScreenVc::_defaultAvatar);
}

// Has to run before OnInit, which hands both values to the picture container and skips that step
// while the root is null.
void AvatarsRewardScreenVc::SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar) {
    _root = root;
    _defaultAvatar = std::move(defaultAvatar);
}

void AvatarsRewardScreenVc::OnInit() {
    if (AvatarsSpriteContainer* container = _spriteContainer.Get();
        container != nullptr && _root != nullptr) {
        container->Init(*_root, _defaultAvatar);
    }
    // The resting heights are read once, before StartAnimation first moves the buttons. Read
    // later, they could be taken in the middle of a rise, and the buttons would settle too low.
    if (Engine::Button* apply = _applyButton.Get()) {
        _applyButtonAnchoredPositionY = apply->rectTransform()->anchoredPosition().y;
    }
    if (Engine::Button* later = _laterButton.Get()) {
        _laterButtonAnchoredPositionY = later->rectTransform()->anchoredPosition().y;
    }
}

// Keeps its own copy, so the caller's data may go after the call. A further Open replaces it, and
// the next show uses the new values.
void AvatarsRewardScreenVc::Open(const AvatarsRewardScreenData& data) {
    _data = data;
}

void AvatarsRewardScreenVc::ShowLogic(std::function<void()> onComplete) {
    if (_data) {
        AvatarsAnalytics::Screen(RewardScreen, _data->Placement);
        // Three stop positions are needed, for top, middle and bottom; further ones are ignored.
        // With fewer, the effect keeps the points it had.
        if (AvatarsGradientMeshEffect* gradient = _gradient.Get();
            gradient != nullptr && _gradientPoints.size() >= 3) {
            // Colours given with the data replace the theme for all three stops at once. Without
            // them each stop looks up its own theme key and falls back to the matching default on
            // its own.
            const std::optional<AvatarsRewardScreenGradientColors>& given = _data->GradientColors;
            const AvatarsRewardScreenGradientColors defaults;
            gradient->Initialize(
                {{_gradientPoints[0],
                  given ? ToColor(given->Top)
                        : ThemeColor("um_avatars_reward_screen_bg_gradient_top", defaults.Top)},
                 {_gradientPoints[1],
                  given ? ToColor(given->Middle)
                        : ThemeColor("um_avatars_reward_screen_bg_gradient_middle", defaults.Middle)},
                 {_gradientPoints[2],
                  given ? ToColor(given->Bottom)
                        : ThemeColor("um_avatars_reward_screen_bg_gradient_bottom", defaults.Bottom)}});
        }
        if (AvatarsSpriteContainer* container = _spriteContainer.Get()) {
            // Subscribed before the request, so a result raised during RequestAvatar itself is not
            // missed. The check keeps a repeated show without a hide between from replacing a live
            // subscription.
            if (!_avatarLoaded.Active()) {
                _avatarLoaded = container->AvatarLoaded().Subscribe([container](AvatarRequestResult result) {
                    // Only a loaded picture gets the enabled background; the default picture and a
                    // missing connection both get the disabled look.
                    container->SetBackground(result == AvatarRequestResult::Sprite);
                });
            }
            container->RequestAvatar(&_data->Model);
        }
    }
    // Everything is made transparent before the base class shows the window, so no part is seen at
    // full strength before its tween begins.
    for (Engine::CanvasGroup* group :
         {_avatarCanvasGroup.Get(), _raysCanvasGroup.Get(), _title.Get(), _description.Get(),
          _applyButtonCanvasGroup.Get(), _laterButtonCanvasGroup.Get()}) {
        if (group != nullptr) {
            group->SetAlpha(0);
        }
    }
    if (Engine::CanvasGroup* avatar = _avatarCanvasGroup.Get()) {
        avatar->transform()->SetLocalScale({0, 0, 1});
    }
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

// The animation starts here and not in ShowLogic, which only sets the starting look. Escape goes
// straight to Back, without the click sound and the analytics event of the buttons.
void AvatarsRewardScreenVc::OnSubscribe() {
    Manager()->SetOnEscape([this] { Back(); });
    if (Engine::Button* apply = _applyButton.Get()) {
        _apply = apply->onClick().Subscribe([this] { OnApply(); });
    }
    if (Engine::Button* later = _laterButton.Get()) {
        _later = later->onClick().Subscribe([this] { OnLater(); });
    }
    StartAnimation();
}

// Drops only the input. The picture subscription and the sequence stay until HideLogic, so a
// picture that arrives in between still sets its background.
void AvatarsRewardScreenVc::OnUnsubscribe() {
    Manager()->SetOnEscape(nullptr);
    _apply = {};
    _later = {};
}

// Plays the entrance over 1.1 seconds: avatar and rays from 0 to 0.4, title from 0.1 to 0.4,
// description and apply from 0.7 to 1.0, later from 0.8 to 1.1. All six groups must be present,
// otherwise nothing is animated.
void AvatarsRewardScreenVc::StartAnimation() {
    // Ends an earlier run first, so two sequences never drive the same properties.
    _sequence.Kill();
    Engine::CanvasGroup* avatar = _avatarCanvasGroup.Get();
    Engine::CanvasGroup* rays = _raysCanvasGroup.Get();
    Engine::CanvasGroup* title = _title.Get();
    Engine::CanvasGroup* description = _description.Get();
    Engine::CanvasGroup* apply = _applyButtonCanvasGroup.Get();
    Engine::CanvasGroup* later = _laterButtonCanvasGroup.Get();
    if (!avatar || !rays || !title || !description || !apply || !later) {
        return;
    }
    Engine::RectTransform* applyRect = _applyButton.Get()->rectTransform();
    Engine::RectTransform* laterRect = _laterButton.Get()->rectTransform();
    // Each button starts RiseUnits below its resting height: apply, built at 150, rises from 134,
    // and later, built at 86, rises from 70. The start is worked out from the stored height, not
    // the current one, so repeated runs do not sink the buttons further.
    applyRect->SetAnchoredPosition(
        {applyRect->anchoredPosition().x, _applyButtonAnchoredPositionY - RiseUnits});
    laterRect->SetAnchoredPosition(
        {laterRect->anchoredPosition().x, _laterButtonAnchoredPositionY - RiseUnits});
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // OutBack runs a little past its target before it settles, which makes the avatar swell
    // briefly beyond full size.
    sequence.Insert(0, Engine::Tweens::Alpha(avatar, 1, 0.4f).SetEase(Engine::Ease::OutBack));
    sequence.Insert(
        0, Engine::Tweens::LocalScale(avatar->transform(), 1.0f, 0.4f).SetEase(Engine::Ease::OutBack));
    sequence.Insert(0, Engine::Tweens::Alpha(rays, 1, 0.4f).SetEase(Engine::Ease::OutBack));
    sequence.Insert(0.1f, Engine::Tweens::Alpha(title, 1, 0.3f));
    sequence.Insert(0.7f, Engine::Tweens::Alpha(description, 1, 0.3f));
    sequence.Insert(0.7f, Engine::Tweens::Alpha(apply, 1, 0.3f));
    sequence.Insert(0.7f, Engine::Tweens::AnchoredPositionY(applyRect, _applyButtonAnchoredPositionY, 0.3f));
    sequence.Insert(0.8f, Engine::Tweens::Alpha(later, 1, 0.3f));
    sequence.Insert(0.8f, Engine::Tweens::AnchoredPositionY(laterRect, _laterButtonAnchoredPositionY, 0.3f));
    // The callback holds a bare `this`, so the sequence is also linked to the window's object.
    sequence.OnComplete([this] { SetFinalState(); });
    sequence.SetLink(gameObject());
    _sequence = sequence;
}

// Sets the end of the animation as absolute values, so it gives the same result from any point of
// the sequence and can run twice without a change. It is reached through the sequence's
// completion, either in its own time or early from HideLogic.
void AvatarsRewardScreenVc::SetFinalState() {
    for (Engine::CanvasGroup* group :
         {_avatarCanvasGroup.Get(), _raysCanvasGroup.Get(), _title.Get(), _description.Get(),
          _applyButtonCanvasGroup.Get(), _laterButtonCanvasGroup.Get()}) {
        if (group != nullptr) {
            group->SetAlpha(1);
        }
    }
    if (Engine::CanvasGroup* avatar = _avatarCanvasGroup.Get()) {
        avatar->transform()->SetLocalScale({1, 1, 1});
    }
    for (auto [button, y] : {std::pair{_applyButton.Get(), _applyButtonAnchoredPositionY},
                             std::pair{_laterButton.Get(), _laterButtonAnchoredPositionY}}) {
        if (button != nullptr) {
            button->rectTransform()->SetAnchoredPosition({button->rectTransform()->anchoredPosition().x, y});
        }
    }
}

void AvatarsRewardScreenVc::OnApply() {
    if (_root != nullptr && _data) {
        if (AvatarsDataController* data = _root->DataController()) {
            // The avatar is always set as a Basic one. Save follows the change so that what is
            // saved includes the new choice.
            data->SetUserAvatar(_data->Model.Id, AvatarType::Basic);
            data->Save();
        }
        if (IAvatarsAdapter* adapter = _root->Setup().AvatarsAdapter) {
            adapter->SoundRequest(AvatarsSoundPlacements::Click);
        }
    }
    AvatarsAnalytics::Action(RewardScreen, "apply", -1);
    Back();
}

// Leaves the player's avatar as it is; apart from that it takes the same steps as OnApply, with
// its own event name.
void AvatarsRewardScreenVc::OnLater() {
    if (_root != nullptr) {
        if (IAvatarsAdapter* adapter = _root->Setup().AvatarsAdapter) {
            adapter->SoundRequest(AvatarsSoundPlacements::Click);
        }
    }
    AvatarsAnalytics::Action(RewardScreen, "later", -1);
    Back();
}

// Does not hide the window itself but asks the adapter for the screen the player came from.
// Without a root, an adapter or opened data it does nothing.
void AvatarsRewardScreenVc::Back() {
    IAvatarsAdapter* adapter = _root != nullptr ? _root->Setup().AvatarsAdapter : nullptr;
    if (adapter == nullptr || !_data) {
        return;
    }
    if (_data->FromMainScreen) {
        adapter->ReturnToMainScreen();
    } else {
        adapter->ReturnToWinScreen();
    }
}

void AvatarsRewardScreenVc::HideLogic(std::function<void()> onComplete) {
    // Completing, rather than killing, runs SetFinalState, so a window closed halfway through its
    // entrance goes out with its parts fully visible and its buttons at rest.
    if (_sequence.IsActive()) {
        _sequence.Complete();
    }
    _sequence = {};
    // The subscription's callback holds the container's bare pointer, so it ends with the show.
    // The next ShowLogic finds it inactive and subscribes again.
    _avatarLoaded = {};
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void AvatarsRewardScreenVc::OnDestroy() {
    AbstractWindowViewController::OnDestroy();
    // Repeats the release for a window that is destroyed without having been hidden.
    _avatarLoaded = {};
}

namespace AvatarsTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::KeyedLabel;
using Tallyrun::UI::TemplateParts::Node;

// Creation order is drawing order among siblings: the blackout is made after the content and so
// lies over it, and the background is the content's first child and so lies under the rest.
GameObject* BuildRewardScreen(Engine::Transform* parent, AvatarsController* root,
                              const std::shared_ptr<Engine::Sprite>& defaultAvatar,
                              const PictureSprites& pictures) {
    GameObject* window = GameObject::Create("AvatarsRewardScreen", parent);
    window->rectTransform()->Stretch();
    window->AddComponent<Engine::Canvas>();
    window->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = window->AddComponent<AvatarsRewardScreenVc>();
    screen->SetRoot(root, defaultAvatar);
    // The blackout's fades cover the window's content; the transition from
    // the main menu hides the content until the blackout is opaque.
    GameObject* content = Node("Content", window->transform(), {0, 0}, {1, 1});
    Engine::Image* blackoutImage =
        Fill(Node("Blackout", window->transform(), {0, 0}, {1, 1}), Color(0, 0, 0, 0), true);
    blackoutImage->gameObject()->SetActive(false);
    auto* blackout = window->AddComponent<AvatarsWindowBlackout>();
    blackout->_content = content;
    blackout->_blackout = blackoutImage;
    Engine::Image* background =
        Fill(Node("Background", content->transform(), {0, 0}, {1, 1}), Color::white(), true);
    screen->_gradient = background->gameObject()->AddComponent<AvatarsGradientMeshEffect>();

    GameObject* rays = Node("Rays", content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 90});
    screen->_raysCanvasGroup = rays->AddComponent<Engine::CanvasGroup>();
    const Color rayColor = Themed("um_avatars_reward_screen_rays", Color(1, 1, 1, 0.18f));
    // Four bars share one centre and are turned by 0, 45, 90 and 135 degrees. Each sticks out on
    // two sides, so together they look like eight rays.
    for (int i = 0; i < 4; ++i) {
        GameObject* ray = Node("Ray", rays->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 36});
        Fill(ray, rayColor);
        ray->transform()->SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(i)});
    }
    GameObject* avatar =
        Node("Avatar", content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {168, 168}, {0, 90});
    // One group on the parent fades outline and picture together. The outline is 176 wide and the
    // picture 160, which leaves a rim of 8 on each side.
    screen->_avatarCanvasGroup = avatar->AddComponent<Engine::CanvasGroup>();
    Fill(Node("Outline", avatar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {176, 176}),
         Themed("um_avatars_reward_screen_icon_outline", Color::white()));
    screen->_spriteContainer = BuildPicture(avatar->transform(), 160, pictures);

    const Color text = Themed("um_avatars_reward_screen_title", Color::white());
    // The anchors span the full width, so the negative width is an inset: in content 360 wide the
    // title gets 320.
    GameObject* title = Node("Title", content->transform(), {0, 0.5f}, {1, 0.5f}, {-40, 40}, {0, 230});
    KeyedLabel(title, "um_avatars_reward_screen_title", 28, text)->SetFontStyle(Engine::FontStyles::Bold);
    screen->_title = title->AddComponent<Engine::CanvasGroup>();
    GameObject* description =
        Node("Description", content->transform(), {0, 0.5f}, {1, 0.5f}, {-48, 60}, {0, -40});
    KeyedLabel(description, "um_avatars_reward_screen_description", 17,
               Themed("um_avatars_reward_screen_text", Color(1, 1, 1, 0.9f)));
    screen->_description = description->AddComponent<Engine::CanvasGroup>();

    // Makes only the filled box and its label; the callers add the Button and the CanvasGroup. The
    // height is measured from the bottom edge. At 150 and 86 the two boxes are 64 apart and 52
    // tall, which leaves a gap of 12.
    const auto button = [&](const char* name, const char* key, float y, Color fill, Color label) {
        GameObject* object = Node(name, content->transform(), {0.5f, 0}, {0.5f, 0}, {260, 52}, {0, y});
        Fill(object, fill, true);
        KeyedLabel(Node("Label", object->transform(), {0, 0}, {1, 1}), key, 18, label);
        return object;
    };
    GameObject* apply =
        button("Apply", "um_avatars_reward_screen_apply", 150,
               Themed("um_avatars_reward_screen_btn_bg", Color::white()),
               Themed("um_avatars_reward_screen_btn_text", Color::FromBytes(0x00, 0x80, 0xF1)));
    screen->_applyButton = apply->AddComponent<Engine::Button>();
    screen->_applyButtonCanvasGroup = apply->AddComponent<Engine::CanvasGroup>();
    GameObject* later = button("Later", "um_avatars_reward_screen_later", 86,
                               Themed("um_avatars_reward_screen_btn_empty_bg", Color(1, 1, 1, 0)),
                               Themed("um_avatars_reward_screen_btn_empty_text", Color::white()));
    screen->_laterButton = later->AddComponent<Engine::Button>();
    // Each button has a group of its own because the two fade in at different times.
    screen->_laterButtonCanvasGroup = later->AddComponent<Engine::CanvasGroup>();
    return window;
}

} // namespace

void RegisterRewardScreen(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar,
                          PictureSprites pictures) {
    // The builder outlives this call, so it captures the sprites by value. The root is captured as
    // a bare pointer.
    Engine::TemplateRegistry::Register<AvatarsRewardScreenVc>(
        AvatarsRewardScreenVc::TemplateName, [root, defaultAvatar, pictures](Engine::Transform* parent) {
            return BuildRewardScreen(parent, root, defaultAvatar, pictures);
        });
}

// Phone and tablet use the same template, found by name, so the name here must match the one given
// to RegisterRewardScreen's template.
void AddRewardScreenTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddViewController(
        Engine::TemplateReference::ByName(AvatarsRewardScreenVc::TemplateName));
    settings.Tablet().AddViewController(
        Engine::TemplateReference::ByName(AvatarsRewardScreenVc::TemplateName));
}

} // namespace AvatarsTemplates

} // namespace Corvane::Avatars
