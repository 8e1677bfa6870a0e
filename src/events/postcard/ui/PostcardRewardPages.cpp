/*
 * Builds two page hierarchies on demand. Register stores one builder per template name, and a
 * builder runs when the registry asks for its template, under the parent it is handed. The reward
 * builder connects its award pages to the awards door, while the tutorial builder puts an animated
 * hand into its first page and a picture into its second. Of finds the reward pages again in a
 * built hierarchy.
 */
#include "events/postcard/ui/PostcardRewardPages.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/postcard/ui/PostcardTutorialStep1.h"
#include "events/postcard/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace PostcardRewardPages {

namespace {

using Engine::Color;
using Engine::GameObject;
namespace Pages = Core::CommonSliderPageTemplates;

// Passed to the pages of both templates. The cells and hand positions in AddHand are fixed
// numbers, so they do not follow a change here.
constexpr float Art = 120;
constexpr Color Card = Color::FromBytes(0xC2, 0x45, 0x6E);
constexpr Color Gold = Color::FromBytes(0xFF, 0xB3, 0x2E);

GameObject* BuildRewardPages(const AwardsSource& awards, const Core::AwardLookSprites& looks,
                             Engine::Transform* parent) {
    GameObject* root = GameObject::Create("PostcardRewardPages", parent);
    for (Core::CommonRewardSliderPageAward* page : Pages::AddCoinsAndHintsPages(
             root->transform(), Art,
             {"um_postcard_reward_award", "um_postcard_reward_coins", "um_postcard_reward_hints", Gold, Card},
             looks)) {
        // The source is asked here, while the pages are being built, and not at registration, so
        // the awards door may come into being after Register has run.
        page->SetAwards(awards ? awards() : std::weak_ptr<Core::SubControllerAwards>());
    }
    return root;
}

// The first page's art: a postcard of 3 × 3 cells, a hand that presses the
// middle one, which lights up.
void AddHand(Core::CommonTutorialSliderPage& page, std::function<bool()> isArabic) {
    namespace P = Core::CommonPopupTemplateParts;
    // The art is looked up by its child name; a page without it keeps its text and simply gets no
    // cells, hand or animation.
    Engine::Transform* art = page.transform()->Find("Art");
    if (!art) {
        return;
    }
    constexpr float Step = 30;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Engine::RectTransform* cell = GameObject::Create("Cell", art)->rectTransform();
            cell->SetSizeDelta({24, 24});
            // Row 0 is the top: row 0, column 0 lands at (-30, 30), and row 1, column 1 at (0, 0).
            // A step of 30 with cells of 24 leaves gaps of 6.
            cell->SetAnchoredPosition({(column - 1) * Step, (1 - row) * Step});
            P::Rounded(cell, Color::FromBytes(0xE8, 0x8F, 0xAC));
        }
    }
    // Has the size of a grid cell and is given no position, so it covers the middle cell.
    Engine::RectTransform* lit = GameObject::Create("LitCell", art)->rectTransform();
    lit->SetSizeDelta({24, 24});
    Engine::RectTransform* hand = GameObject::Create("Hand", art)->rectTransform();
    hand->SetSizeDelta({22, 30});
    // With the pivot at the middle of the top edge, a position places the hand's tip: `_handPos3`
    // of (0, 0) puts the tip on the middle cell. Pressing and mirroring scale around that same
    // point, so the tip does not slide away.
    hand->SetPivot({0.5f, 1});
    auto* step = page.gameObject()->AddComponent<PostcardTutorialStep1>();
    step->_cell = P::Rounded(lit, Color::white());
    step->_hand = P::Rounded(hand, Color::white());
    step->_handPos0 = {40, -50};
    step->_handPos1 = {20, -30};
    step->_handPos2 = {8, -12};
    step->_handPos3 = {0, 0};
    step->_isArabic = std::move(isArabic);
}

GameObject* BuildTutorialPages(Engine::Transform* parent, const std::function<bool()>& isArabic,
                               const std::shared_ptr<Engine::Sprite>& completePicture) {
    GameObject* root = GameObject::Create("PostcardTutorialPages", parent);
    AddHand(*Pages::TextPage<Core::CommonTutorialSliderPage>("Page0", root->transform(),
                                                             "um_postcard_tutorial_page_1", Art, Card),
            isArabic);
    Pages::PicturePage<Core::CommonTutorialSliderPage>(
        "Page1", root->transform(), "um_postcard_tutorial_page_2", Art, Card, completePicture);
    return root;
}

} // namespace

void Register(AwardsSource awards, std::function<bool()> isArabic, Core::AwardLookSprites looks,
              std::shared_ptr<Engine::Sprite> completePicture) {
    // The builder outlives this call, so it holds its own copies of `awards` and `looks`.
    Engine::TemplateRegistry::Register(
        SubControllerUi::RewardPagesTemplateName,
        [awards, looks](Engine::Transform* parent) { return BuildRewardPages(awards, looks, parent); });
    // The lambda owns the moved values and lends them to each build by const reference, so one
    // build leaves them intact for the next.
    Engine::TemplateRegistry::Register(
        SubControllerUi::TutorialPagesTemplateName,
        [isArabic = std::move(isArabic), completePicture = std::move(completePicture)](
            Engine::Transform* parent) { return BuildTutorialPages(parent, isArabic, completePicture); });
}

// Relies on the layout AddCoinsAndHintsPages made in BuildRewardPages, so the two must stay on the
// same helper pair.
Core::CommonRewardPages<Core::CommonRewardSliderPage> Of(const GameObject* pages) {
    return Pages::CoinsAndHintsPagesOf(pages);
}

} // namespace PostcardRewardPages

} // namespace Corvane::Tallyrun::Events::Postcard
