/*
 * Builds the water sort banner's prototype in code, for phone and for tablet. RegisterBannerView
 * hands BuildBanner and the two size sets to the shared templates. BuildBanner makes the root with
 * the view on it, then the background, plant, title, play button and completed text, and leaves
 * the timer and moves chips to BuildTopRow. Along the way each node is wired into the view's
 * handles, themed graphics join one colour list on the root, and localized texts join the view's
 * own list.
 */
#include "events/water_sort/ui/WaterSortBannerView.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerLook.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/water_sort/ui/WaterSortBannerParts.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemedLists.h"
#include "ui/elements/UIGradient.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/TransformArabicFixerWithAnchor.h"

#include <utility>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

// The card's own colours; the event's themes repaint them by key.
constexpr Color Top = Color::FromBytes(0x3E, 0xA8, 0xE6);
constexpr Color Bottom = Color::FromBytes(0x1F, 0x5F, 0xB8);
constexpr Color Chip = Color::FromBytes(0x17, 0x3F, 0x7A);
constexpr Color Play = Color::FromBytes(0x6C, 0xD1, 0x4B);
constexpr Color Plant = Color::FromBytes(0x4C, 0xB0, 0x5A);
constexpr Color Water = Color::FromBytes(0x9E, 0xD8, 0xFF);
constexpr Color Clock = Color::FromBytes(0xFF, 0xD5, 0x6B);

struct Sizes {
    float Title;
    float Chip;
    float ChipHeight;
    float Icon;
};
// Values go by field order: on a phone the title is 20, chip text 14 and the icon 16. The play and
// completed texts take 0.8 of the title, so 16 on a phone and 19.2 on a tablet.
constexpr Sizes Phone{20, 14, 24, 16};
constexpr Sizes Tablet{24, 16, 28, 20};

using Core::EventBannerLook::Themed;

// The banner stands in a strip that mirrors itself for Arabic: its texts
// turn back to read right.
Core::CommonEventsLocalizedTextText* EventText(GameObject* object, const char* key, float size,
                                               TextAlignmentOptions alignment) {
    // No words are set here. The component beside the label holds the key and the label it belongs
    // to, and the play button's sizer later takes the label back from it.
    Engine::TextComponent* label =
        MirroredBack(ShrinksToFit(Label(object, size, Color::white(), alignment), size));
    auto* text = object->AddComponent<Core::CommonEventsLocalizedTextText>();
    text->_textField = label;
    text->_key = key;
    return text;
}

// The game's drawing of the theme's sprite `key`; null without it.
std::shared_ptr<Engine::Sprite> BannerDrawing(const char* key) {
    return Localization::ThemeManager::GetSpriteStatic(key).value_or(nullptr);
}

// A chip of the top row at the left (`fromRight` false) or the right: an
// icon (the theme's drawing `drawing` where it has one), then its text.
GameObject* ChipAt(const char* name, GameObject* parent, bool fromRight, Color iconColor, const char* drawing,
                   const Sizes& s, Core::CommonEventsThemedColorList& looks, Engine::TextComponent** text,
                   Engine::Image** icon) {
    const float side = fromRight ? 1.0f : 0.0f;
    GameObject* chip = Node(name, parent->transform(), {side, 0}, {side, 1}, {96, 0});
    // The pivot lies on the same edge as the anchors, so a chip whose width changes keeps its
    // outer edge and grows into the row. A centred pivot would push half of the growth out past
    // the row's end.
    chip->rectTransform()->SetPivot({side, 0.5f});
    looks.Add(Themed(Fill(chip, Chip), "um_ev_sort_banner_chip"));
    // The position is the icon's centre: on a phone 4 + 8 = 12, so the icon runs from 4 to 20.
    GameObject* iconNode =
        Node("Icon", chip->transform(), {0, 0.5f}, {0, 0.5f}, {s.Icon, s.Icon}, {4 + s.Icon / 2, 0});
    *icon = Drawing(iconNode, iconColor, BannerDrawing(drawing));
    // The text starts at 8 plus the icon, 24 on a phone, which leaves 4 after the icon. These gaps
    // of 4 are the moves configurator's default offset, so change them together. The width of 40
    // is just a start.
    GameObject* label = Node("Text", chip->transform(), {0, 0}, {0, 1}, {40, 0});
    label->rectTransform()->SetPivot({0, 0.5f});
    label->rectTransform()->SetAnchoredPosition({8 + s.Icon, 0});
    *text = Label(label, s.Chip, Color::white(), TextAlignmentOptions::Left);
    // Turned back in the mirrored strip about its other edge, so that it
    // keeps its place by the icon and still grows away from it. The
    // prototype is built inactive: the settings are in before the first flip.
    label->AddComponent<UI::TransformArabicFixerWithAnchor>()->SetInversions(false, true);
    looks.Add(Themed(*text, "um_ev_sort_banner_chip_text"));
    return chip;
}

void BuildTopRow(WaterSortEventBanner& banner, GameObject* root, const Sizes& s,
                 Core::CommonEventsThemedColorList& looks) {
    GameObject* top = Node("TopContent", root->transform(), {0.03f, 0.74f}, {0.97f, 0.96f});
    banner._topContentParentRect = top->rectTransform();

    Engine::TextComponent* timerText = nullptr;
    Engine::Image* timerIcon = nullptr;
    GameObject* timerChip =
        ChipAt("Timer", top, false, Clock, "EventsStopwatch", s, looks, &timerText, &timerIcon);
    banner._timerImage = timerIcon;
    // ChipAt's fill sits on the chip's own node and the icon on a child, so this finds the chip's
    // background and not the stopwatch.
    banner._timerContentImage = timerChip->GetComponent<Engine::Image>();
    banner._timerParentRect = timerChip->rectTransform();
    banner._timerContent = timerChip;
    auto* timer = timerChip->AddComponent<Core::CommonUiTimer>();
    // The timer widget gets the chip as its root and the text's rect, in the place of the
    // configurator that sizes the moves chip.
    timer->_root = timerChip->rectTransform();
    timer->_text.Text = timerText;
    timer->_textRt = timerText->rectTransform();
    // The chip holds its icon and the text after it (a tablet's icon is larger).
    timer->_additionalWidth = 8 + s.Icon;
    banner._timer = timer;

    Engine::TextComponent* movesText = nullptr;
    Engine::Image* movesIcon = nullptr;
    GameObject* movesChip =
        ChipAt("Moves", top, true, Water, "EventsMoves", s, looks, &movesText, &movesIcon);
    banner._currencyImage = movesIcon;
    banner._currencyCountContentImage = movesChip->GetComponent<Engine::Image>();
    banner._currencyParentRect = movesChip->rectTransform();
    banner._currencyContent = movesChip;
    // The offset keeps its default of 4, matching the gaps laid out in ChipAt. On a phone a
    // 40-wide number makes the chip 40 + 12 + 16 = 68 wide.
    auto* moves = movesChip->AddComponent<WaterSortEventBannerCurrencyConfigurator>();
    moves->_root = movesChip->rectTransform();
    moves->_icon = movesIcon;
    moves->_text = movesText;
    banner._bannerCurrency = moves;
}

GameObject* BuildBanner(const WaterSortEventBanner::EventSource& events, Engine::Transform* parent,
                        const Sizes& s) {
    auto* banner = Core::EventBannerLook::EventBannerRoot<WaterSortEventBanner>("WaterSortBanner", parent,
                                                                                "ws_banner", events);
    GameObject* root = banner->gameObject();
    // Made before the graphics, because the plant and both chips add themselves to this list as
    // they are built.
    auto* looks = root->AddComponent<Core::CommonEventsThemedColorList>();
    banner->_themedColors = looks;
    banner->_themedStates = root->AddComponent<Core::CommonEventsThemedStateList>();

    banner->_backgroundImage = Fill(root, Color::white(), true);
    auto* gradient = root->AddComponent<UiElements::UIGradient>();
    // These colours stay when the event's themes lack either key, as the themed gradient below
    // replaces them as a pair.
    gradient->SetColors(Top, Bottom);
    auto* themedGradient = root->AddComponent<WaterSortEventGradient>();
    // The banner theme flag is left at its default of true, so both keys are looked up in the
    // banner's theme part and not in the event's own themes.
    themedGradient->_gradient = gradient;
    themedGradient->_colorKeyTop = "um_ev_sort_banner_top";
    themedGradient->_colorKeyBottom = "um_ev_sort_banner_bottom";
    banner->_backgroundGradient = themedGradient;

    // Anchors are fractions of the card. The plant ends at 0.2 of the width and the title starts
    // at 0.22; the plant's top at 0.7 stays under the chip row, which begins at 0.74. Moving one
    // means checking its neighbours.
    GameObject* plant = Node("Plant", root->transform(), {0.02f, 0.08f}, {0.2f, 0.7f});
    banner->_plantImage = Drawing(plant, Plant, BannerDrawing("EventsFlask"));
    looks->Add(Themed(banner->_plantImage.Get(), "um_ev_sort_banner_plant"));

    banner->_localizedTexts.emplace_back(
        EventText(Node("Title", root->transform(), {0.22f, 0.4f}, {0.62f, 0.72f}), "um_sort_title", s.Title,
                  TextAlignmentOptions::Left));

    // It covers the whole card, so its children's anchors read as if set on the root, and
    // switching this one node shows or hides the play button with its label.
    GameObject* defaultContent = Node("Default", root->transform(), {0, 0}, {1, 1});
    banner->_defaultContent = defaultContent;
    // Anchored at the right edge, it grows to the left with its text.
    GameObject* play = Node("Play", defaultContent->transform(), {0.97f, 0.12f}, {0.97f, 0.62f}, {72, 0});
    play->rectTransform()->SetPivot({1, 0.5f});
    banner->_button = Core::EventBannerLook::PlayButton(play, Play);
    // The image is read from the button's own node, so this has to follow PlayButton, which
    // dresses that node.
    banner->_playButtonImage = play->GetComponent<Engine::Image>();
    // The start width of 52 is the button's 72 less an offset of 10 on each side. Anchored at the
    // middle, the label stays centred when the sizer widens the button.
    GameObject* playLabel = Node("Label", play->transform(), {0.5f, 0}, {0.5f, 1}, {52, 0});
    Core::CommonEventsLocalizedTextText* playText =
        EventText(playLabel, "um_sort_banner_play", s.Title * 0.8f, TextAlignmentOptions::Center);
    banner->_localizedTexts.emplace_back(playText);
    // The sizer needs both: the localized component tells it when the words change, and the label
    // tells it how wide they are. Its minimum keeps the default of 72, the width the button is
    // built with.
    auto* sizer = play->AddComponent<WaterSortEventBannerPlayButtonConfigurator>();
    sizer->_root = play->rectTransform();
    sizer->_localized = playText;
    sizer->_text = playText->_textField;
    banner->_playButtonConfigurator = sizer;

    // This text lies over part of the play button's area, from 0.08 to 0.4 of the height against
    // 0.12 to 0.62, so the two contents are meant to take turns. The prototype starts with the
    // default one showing.
    GameObject* completed = Node("Completed", root->transform(), {0.22f, 0.08f}, {0.97f, 0.4f});
    banner->_localizedTexts.emplace_back(
        EventText(completed, "um_sort_banner_completed", s.Title * 0.8f, TextAlignmentOptions::Left));
    banner->_completedContent = completed;
    completed->SetActive(false);

    BuildTopRow(*banner, root, s, *looks);
    return root;
}

} // namespace

// One builder serves both forms: the layout is shared, and the sizes passed in are what differs
// between phone and tablet.
void RegisterBannerView(WaterSortEventBanner::EventSource events) {
    Core::EventKitBannerTemplates::RegisterPhoneAndTablet<WaterSortEventBanner>(
        BannerViewName, Phone, Tablet, std::move(events), &BuildBanner);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
