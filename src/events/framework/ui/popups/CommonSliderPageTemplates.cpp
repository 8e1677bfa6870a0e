/*
 * Builds the popup pages as hidden-state templates in code and later finds them again in a built
 * object. The two halves are tied by child names: "Art" is made by TextPage and looked up here,
 * and the four page names written by AddCoinsAndHintsPages are the ones CoinsAndHintsPagesOf
 * searches for, so a rename has to be made on both sides. The page pointers handed out belong to
 * the object they sit in and are valid only as long as it lives.
 */
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"

#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"

namespace Corvane::Tallyrun::Events::Core::CommonSliderPageTemplates {

namespace {

namespace P = CommonPopupTemplateParts;
using Engine::Color;
using Engine::RectTransform;

// Relies on TextPage having made a direct child named "Art" with a RectTransform, which the cast
// takes for granted.
RectTransform* Art(const Engine::Component& page) {
    return static_cast<RectTransform*>(page.transform()->Find("Art"));
}

} // namespace

// The art block is filled with a clear colour, so only the award's image shows, yet the block
// still takes its `art` of height above the description.
CommonRewardSliderPageAward* AwardPage(const char* name, Engine::Transform* parent, const char* key,
                                       float art) {
    auto* page = TextPage<CommonRewardSliderPageAward>(name, parent, key, art, Color::clear());
    AddAwardImage(*page, Art(*page));
    return page;
}

// Image and spinner share one object, anchored at the block's middle so that looks of different
// sizes stay on the same point. No size is given here: the page sets it with each look. The
// spinner stays off until the page starts a request.
void AddAwardImage(CommonRewardSliderPageAward& page, Engine::Transform* block) {
    RectTransform* award = Engine::GameObject::Create("Award", block)->rectTransform();
    award->SetAnchorMin({0.5f, 0.5f});
    award->SetAnchorMax({0.5f, 0.5f});
    page._awardImage = award->gameObject()->AddComponent<Engine::Image>();
    auto* spinner = award->gameObject()->AddComponent<CommonEventsSpinner>();
    spinner->SetEnabled(false);
    page._spinner = spinner;
}

void AddPicture(Engine::Component& page, float art, Color color,
                const std::shared_ptr<Engine::Sprite>& picture) {
    constexpr float TileAlpha = 0.18f;
    RectTransform* block = Art(page);
    if (!picture || !block) {
        return;
    }
    // The tile replaces the alpha of `color` with its own, while the icon below keeps the colour's
    // alpha.
    if (auto* tile = block->gameObject()->GetComponent<Engine::Image>()) {
        tile->SetColor(Color(color.r, color.g, color.b, TileAlpha));
    }
    RectTransform* icon = Engine::GameObject::Create("Icon", block)->rectTransform();
    icon->SetAnchorMin({0.5f, 0.5f});
    icon->SetAnchorMax({0.5f, 0.5f});
    // The icon takes six tenths of the block: with `art` 100 it is 60 by 60, leaving 20 of the
    // tile on each side.
    icon->SetSizeDelta({art * 0.6f, art * 0.6f});
    auto* image = icon->gameObject()->AddComponent<Engine::Image>();
    image->SetSprite(picture);
    image->SetColor(color);
    image->SetPreserveAspect(true);
}

CommonRewardSliderPageCounted* CountedPage(const char* name, Engine::Transform* parent, const char* key,
                                           float art, Color color,
                                           const std::shared_ptr<Engine::Sprite>& icon) {
    auto* page = PicturePage<CommonRewardSliderPageCounted>(name, parent, key, art, color, icon);
    RectTransform* chip = Engine::GameObject::Create("Counter", Art(*page))->rectTransform();
    chip->SetAnchorMin({1, 0});
    chip->SetAnchorMax({1, 0});
    // The width equals the page's default _minWidth, so a chip not yet given an amount already has
    // its smallest size.
    chip->SetSizeDelta({38, 26});
    chip->SetAnchoredPosition({0, 8});
    P::Rounded(chip, P::Themed("um_ev_core_popup_counter_bg", Color::FromBytes(0xD9, 0xE2, 0xF2)));
    RectTransform* label = Engine::GameObject::Create("Text", chip)->rectTransform();
    label->Stretch();
    CommonTextTextFontPair text =
        P::Text(label, 15, P::Themed("um_ev_core_popup_counter_text", Color::FromBytes(0x4A, 0x50, 0x60)),
                Localization::ProjectFontStyle::FootnoteBold);
    // The chip grows to the text's preferred width, so a long amount has to stay on one line
    // rather than break inside the narrow chip.
    text.Text->SetEnableWordWrapping(false);
    // The page's ShowAndGetHeight works through these handles: without the text it leaves the
    // counter untouched, and without the root the chip keeps its width.
    page->_counterRoot = chip;
    page->_counterText = text.Text;
    page->_localizedTextFont = text.Font;
    return page;
}

// The result's order follows `names`: index 0 is the page shown alone, index 1 the one shown with
// rewards. Both need the drawings, since either may be picked, and a page without _noWifiSprite
// keeps its art block as it is when no door is set.
std::array<CommonRewardSliderPageAward*, 2> AddCoinsAndHintsPages(Engine::Transform* root, float art,
                                                                  const CoinsAndHintsPages& pages,
                                                                  const AwardLookSprites& looks) {
    std::array<CommonRewardSliderPageAward*, 2> awards{};
    const char* names[] = {"AwardSolo", "AwardWithRewards"};
    for (std::size_t i = 0; i < awards.size(); ++i) {
        awards[i] = AwardPage(names[i], root, pages.AwardKey, art);
        awards[i]->_noWifiSprite = looks.Unavailable;
        awards[i]->_spinnerSprite = looks.Spinner;
    }
    CountedPage("Coins", root, pages.CoinsKey, art, pages.Coins, looks.Prizes.Coins);
    CountedPage("Hints", root, pages.HintsKey, art, pages.Hints, looks.Prizes.Hints);
    return awards;
}

// A missing child leaves a null page in its place, which Build passes over. For award 7 with 50
// coins, Build gives "AwardWithRewards" then "Coins"; for the award without rewards, "AwardSolo".
CommonRewardPages<CommonRewardSliderPage> CoinsAndHintsPagesOf(const Engine::GameObject* pages) {
    CommonRewardPages<CommonRewardSliderPage> found;
    if (!pages) {
        return found;
    }
    // Asking for the base page type finds award and counted pages alike.
    const auto page = [pages](const char* name) -> const CommonRewardSliderPage* {
        Engine::Transform* child = pages->transform()->Find(name);
        return child ? child->gameObject()->GetComponent<CommonRewardSliderPage>() : nullptr;
    };
    found.AwardPageSolo = page("AwardSolo");
    found.AwardPageAdditional = page("AwardWithRewards");
    found.Items = {{EventsRewardType::Coins, page("Coins")}, {EventsRewardType::Hints, page("Hints")}};
    return found;
}

std::vector<const CommonTutorialSliderPage*> TutorialPagesOf(const Engine::GameObject* pages) {
    std::vector<const CommonTutorialSliderPage*> found;
    // The null test sits in the loop condition, so null ends it before the first round. Children
    // that are not tutorial pages are skipped, so an index in the result can be lower than the
    // child's own.
    for (int child = 0; pages && child < pages->transform()->childCount(); ++child) {
        if (const auto* page =
                pages->transform()->GetChild(child)->gameObject()->GetComponent<CommonTutorialSliderPage>()) {
            found.push_back(page);
        }
    }
    return found;
}

} // namespace Corvane::Tallyrun::Events::Core::CommonSliderPageTemplates
