/*
 * Builds the avatar picture, its progress bar and the result card in code, as trees of nodes with
 * their components attached. Each builder stores the parts it makes in the public handles of the
 * component it returns, which then has all it needs to drive them. BuildWidget uses the other two
 * builders, so a change to the picture or the bar shows on the card as well. Sprites are loaded
 * beforehand and passed in; the builders read no files.
 */
#include "avatars/ui/AvatarsTemplates.h"

#include "avatars/ui/AvatarsPictureViews.h"
#include "avatars/ui/AvatarsWidget.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemedColorBase.h"
#include "ui/helpers/TemplateParts.h"

#include <string_view>

namespace Corvane::Avatars::AvatarsTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::Label;
using Tallyrun::UI::TemplateParts::MirroredBack;
using Tallyrun::UI::TemplateParts::Node;

// Both anchors sit at the middle of the parent, so `size` is the node's own size whatever the
// parent measures, and `position` is an offset from that middle.
GameObject* Centered(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                     Engine::Vector2 position = {}) {
    return Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

} // namespace

Engine::Color Themed(std::string_view key, Engine::Color fallback) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
}

// `path` serves twice: joined to `assets` it finds the file, and alone it goes along with the
// sprite request. Keep it relative, because an absolute path would replace `assets` in the join.
std::shared_ptr<Engine::Sprite> LoadDefaultAvatar(const std::filesystem::path& assets,
                                                  const std::string& path) {
    return Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / path).string()), path, 100, {});
}

PictureSprites LoadPictureSprites(const std::filesystem::path& assets) {
    const auto load = [&](const char* name) {
        return LoadDefaultAvatar(assets, std::string("sprites/avatars/") + name);
    };
    // The order must match the fields of PictureSprites. All three have the same type, so a
    // swapped pair would still compile and show the wrong sign.
    return {load("loading_figure.png"), load("no_internet.png"), load("lock.png")};
}

// Leaves the background and the default picture active, and the loaded picture and the skeleton
// inactive, so a fresh container shows the default before anything is requested.
AvatarsSpriteContainer* BuildPicture(Engine::Transform* parent, float size, const PictureSprites& sprites) {
    GameObject* root = Centered("AvatarPicture", parent, {size, size});
    auto* container = root->AddComponent<AvatarsSpriteContainer>();
    container->_background = Fill(Node("Background", root->transform(), {0, 0}, {1, 1}),
                                  Themed("um_avatars_icon_bg", Color::FromBytes(0xE4, 0xE9, 0xF0)));
    // The key repeats the one used for the fill above; change both together, or the background
    // starts in one colour and is themed with another.
    auto* themed = container->_background->gameObject()->AddComponent<Localization::ThemedColorBase>();
    themed->SetGraphic(container->_background.Get());
    themed->SetKey("um_avatars_icon_bg");
    container->_backgroundThemedColor = themed;
    Engine::Image* fallback = Fill(Node("Default", root->transform(), {0, 0}, {1, 1}), Color::white());
    fallback->SetPreserveAspect(true);
    container->_default = fallback;
    Engine::Image* image = Fill(Node("Image", root->transform(), {0, 0}, {1, 1}), Color::white());
    image->SetPreserveAspect(true);
    image->gameObject()->SetActive(false);
    container->_image = image;

    GameObject* skeleton = Node("Skeleton", root->transform(), {0, 0}, {1, 1});
    Fill(skeleton, Themed("um_avatars_icon_skeleton", Color::FromBytes(0xD5, 0xDA, 0xE3)));
    // The mask cuts off the shine outside the tile. For a size of 84 the strip is 25.2 wide and
    // travels from -84 to 84, while the tile ends at -42 and 42, so each pass begins and ends out
    // of sight.
    skeleton->AddComponent<Engine::RectMask2D>();
    auto* look = skeleton->AddComponent<AvatarSkeleton>();
    // The figure and the shine share this parent, so one switch hides both. The no-internet sign
    // is its sibling and can be shown without them.
    GameObject* loading = Node("Loading", skeleton->transform(), {0, 0}, {1, 1});
    if (sprites.Loading) {
        // A figure where the picture will be, so the skeleton reads as an
        // avatar on its way rather than an empty tile between passes.
        Engine::Image* figure = Fill(Centered("Figure", loading->transform(), {size * 0.62f, size * 0.62f}),
                                     Color(1, 1, 1, 0.7f));
        figure->SetSprite(sprites.Loading);
        figure->SetPreserveAspect(true);
    }
    GameObject* shine = Node("Shine", loading->transform(), {0.5f, 0}, {0.5f, 1}, {size * 0.3f, 0});
    Fill(shine, Themed("um_avatars_icon_skeleton_shine", Color(1, 1, 1, 0.45f)));
    auto* shimmer = shine->AddComponent<AvatarSkeletonLoading>();
    shimmer->_fromX = -size;
    shimmer->_toX = size;
    shimmer->_duration = 1.2f;
    GameObject* noWiFi = Centered("NoInternet", skeleton->transform(), {size * 0.5f, size * 0.5f});
    const Color sign = Themed("um_avatars_icon_no_internet", Color::FromBytes(0x7A, 0x84, 0x99));
    if (sprites.NoInternet) {
        Engine::Image* icon = Fill(noWiFi, sign);
        icon->SetSprite(sprites.NoInternet);
        icon->SetPreserveAspect(true);
    } else {
        Label(noWiFi, size * 0.32f, sign, Engine::TextAlignmentOptions::Center, "!");
    }
    noWiFi->SetActive(false);
    look->_loadings = loading;
    look->_noWiFi = noWiFi;
    skeleton->SetActive(false);
    container->_skeleton = look;
    return container;
}

AvatarsProgressBar* BuildProgressBar(Engine::GameObject* track) {
    Fill(track, Themed("um_avatars_widget_progress_bg", Color::FromBytes(0xE4, 0xE9, 0xF0)));
    GameObject* line = Node("Line", track->transform(), {0, 0}, {0, 1});
    // With the anchors and the pivot on the track's left edge, a wider line grows to the right
    // only.
    line->rectTransform()->SetPivot({0, 0.5f});
    auto* bar = track->AddComponent<AvatarsProgressBar>();
    bar->_parent = track->rectTransform();
    bar->_progressLine = Fill(line, Themed("um_avatars_widget_progress", Color::FromBytes(0x34, 0xC7, 0x59)));
    return bar;
}

AvatarsWidget* BuildWidget(Engine::Transform* parent, const PictureSprites& sprites) {
    constexpr float Height = 112;
    GameObject* root = GameObject::Create("AvatarsWidget", parent);
    root->rectTransform()->SetSizeDelta({320, Height});
    // The same height goes to the rect and to the layout element, so the card measures 112 whether
    // or not a layout group places it.
    root->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(Height);
    Engine::Image* background = root->AddComponent<Engine::Image>();
    background->SetColor(Themed("um_avatars_widget_bg", Color{1, 1, 1, 0.92f}));
    auto* widget = root->AddComponent<AvatarsWidget>();
    widget->_canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    widget->_rectTransform = root->rectTransform();
    widget->_button = root->AddComponent<Engine::Button>();

    // At the card's width of 320, the 84 wide picture is centred 56 from the left edge and spans
    // 14 to 98. The title is 320 - 120 = 200 wide and centred at 160 + 52 = 212, so it starts at
    // 112. The track, 140 wide around 182, starts at 112 too. Moving one means moving the others.
    GameObject* avatar = Node("Avatar", root->transform(), {0, 0.5f}, {0, 0.5f}, {84, 84}, {56, 0});
    Fill(Centered("Outline", avatar->transform(), {88, 88}),
         Themed("um_avatars_widget_icon_outline", Color::FromBytes(0xFF, 0xC8, 0x2E)));
    // The group sits on the node above both outline and picture, so the widget's fade and scale
    // take the two together.
    widget->_avatarCanvasGroup = avatar->AddComponent<Engine::CanvasGroup>();
    widget->_spriteContainer = BuildPicture(avatar->transform(), 84, sprites);

    const Color ink = Themed("um_avatars_widget_title", Tallyrun::UI::TemplateParts::Palette::Ink);
    const Color muted = Themed("um_avatars_widget_text", Tallyrun::UI::TemplateParts::Palette::Muted);
    // The card's screen mirrors for Arabic; its texts, set in code, turn back.
    widget->_title =
        MirroredBack(Label(Node("Title", root->transform(), {0, 1}, {1, 1}, {-120, 26}, {52, -20}), 16, ink,
                           Engine::TextAlignmentOptions::Left));
    widget->_rule = MirroredBack(Label(Node("Rule", root->transform(), {0, 1}, {1, 1}, {-120, 22}, {52, -44}),
                                       13, muted, Engine::TextAlignmentOptions::Left));
    widget->_progressBar =
        BuildProgressBar(Node("Track", root->transform(), {0, 0}, {1, 0}, {-180, 10}, {22, 30}));
    widget->_progress =
        MirroredBack(Label(Node("Progress", root->transform(), {1, 0}, {1, 0}, {56, 20}, {-34, 30}), 13, ink,
                           Engine::TextAlignmentOptions::Right));
    root->SetActive(false);
    return widget;
}

} // namespace Corvane::Avatars::AvatarsTemplates
