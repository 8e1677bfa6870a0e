/*
 * Registers builders for the reward and tutorial pages, each under its template name. Pictures are
 * loaded once, while Register runs, and the builders keep them; the objects are made when a
 * builder is called. Every page starts in MakePage, which lays out a picture block named "Art"
 * over a text, and the award and counted builders then look that block up by name to add their own
 * parts. The awards source is different from the pictures: it is asked anew for every award page
 * built.
 */
#include "events/book_story/ui/BookRewardPages.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"

#include <string>

namespace Corvane::Tallyrun::Events::BookStory::BookRewardPages {
namespace {

using Engine::Color;
using Engine::RectTransform;
namespace P = Core::CommonPopupTemplateParts;

constexpr float Art = 96;
// Between the popup's title and the picture.
constexpr float Gap = 12;
constexpr Color Cover = Color::FromBytes(0x6B, 0x3F, 0x8E);
constexpr Color Gold = Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Color Sky = Color::FromBytes(0x4C, 0x9A, 0xE0);

// A page of class Page: a picture block in `color` over the text of `key`.
template <typename Page>
Page* MakePage(Engine::Transform* parent, const char* name, const char* key, Color color) {
    // Page can be any component with the fields set below: _rt, _localizationKey,
    // _additionalHeight and _description.
    auto* object = Engine::GameObject::Create(name, parent);
    auto* page = object->AddComponent<Page>();
    page->_rt = object->rectTransform();
    page->_localizationKey = key;
    // 12 + 96 + 16 = 124 units lie above the text. The text block is placed with the same sum
    // further down, so the two have to change together.
    page->_additionalHeight = Gap + Art + 16;
    // AwardPage and CountedPage find this child by the name "Art" and use the result without a
    // check, so the name must stay the same in all three places.
    RectTransform* picture = Engine::GameObject::Create("Art", object->transform())->rectTransform();
    // Anchors and pivot all sit at the top centre, so the offset of -Gap puts the block's upper
    // edge 12 units below the page's, whatever the page's size.
    picture->SetAnchorMin({0.5f, 1});
    picture->SetAnchorMax({0.5f, 1});
    picture->SetPivot({0.5f, 1});
    picture->SetSizeDelta({Art, Art});
    picture->SetAnchoredPosition({0, -Gap});
    P::Rounded(picture, color);
    RectTransform* text = P::TopBlock("Description", object->transform(), 40);
    text->SetAnchoredPosition({0, -(Gap + Art + 16)});
    page->_description = P::Text(text, 16, P::TextColor(), Localization::ProjectFontStyle::BodyDefault);
    return page;
}

// The award's picture comes from the framework's awards, when the books run.
Engine::GameObject* AwardPage(Engine::Transform* parent, const char* key, const AwardsSource& awards,
                              const Core::AwardLookSprites& looks) {
    // With the game's drawings the award shows on a pale tile, as the prizes do.
    const Color tile = looks.Unavailable ? Color(Cover.r, Cover.g, Cover.b, 0.18f) : Cover;
    auto* page = MakePage<Core::CommonRewardSliderPageAward>(parent, "AwardPage", key, tile);
    // The cast holds because MakePage created this child through rectTransform().
    auto* art = static_cast<RectTransform*>(page->transform()->Find("Art"));
    auto* image = Engine::GameObject::Create("Award", art)->AddComponent<Engine::Image>();
    image->rectTransform()->SetSizeDelta({Art, Art});
    // Award pictures need not be square; this fits them into the 96 by 96 area undistorted.
    image->SetPreserveAspect(true);
    // Nothing drawn until the picture, the spinner or the no-connection look comes.
    image->SetColor(Color::clear());
    page->_awardImage = image;
    page->_awardSize = {Art, Art};
    page->_noWifiSprite = looks.Unavailable;
    page->_spinnerSprite = looks.Spinner;
    // The source is called while the page is built, so the page gets the awards that exist at that
    // moment. Without a source SetAwards is not called at all.
    if (awards) {
        page->SetAwards(awards());
    }
    return page->gameObject();
}

// The amount on a chip at the picture's lower right corner.
Engine::GameObject* CountedPage(Engine::Transform* parent, const char* key, Color color,
                                const std::shared_ptr<Engine::Sprite>& icon) {
    auto* page = MakePage<Core::CommonRewardSliderPageCounted>(parent, "CountedPage", key, color);
    Core::CommonSliderPageTemplates::AddPicture(*page, Art, color, icon);
    auto* art = static_cast<RectTransform*>(page->transform()->Find("Art"));
    RectTransform* chip = Engine::GameObject::Create("Counter", art)->rectTransform();
    // Both anchors are on the block's lower right corner, so the chip keeps its 38 by 26 size and
    // stays at that corner even if the block's size changes.
    chip->SetAnchorMin({1, 0});
    chip->SetAnchorMax({1, 0});
    chip->SetSizeDelta({38, 26});
    chip->SetAnchoredPosition({0, 8});
    P::Rounded(chip, P::Themed("um_ev_core_popup_counter_bg", Color::FromBytes(0xD9, 0xE2, 0xF2)));
    RectTransform* label = Engine::GameObject::Create("Text", chip)->rectTransform();
    label->Stretch();
    const Core::CommonTextTextFontPair text =
        P::Text(label, 15, P::Themed("um_ev_core_popup_counter_text", Color::FromBytes(0x4A, 0x50, 0x60)),
                Localization::ProjectFontStyle::FootnoteBold);
    // The chip is only 38 units wide; without this a longer amount could break into a second line.
    text.Text->SetEnableWordWrapping(false);
    // The builder writes no amount; it hands the page the chip, the text and its font component to
    // work with.
    page->_counterRoot = chip;
    page->_counterText = text.Text;
    page->_localizedTextFont = text.Font;
    return page->gameObject();
}

} // namespace

void Register(AwardsSource awards, const std::filesystem::path& assets) {
    using Engine::TemplateRegistry::Register;
    // An empty folder skips loading and leaves default looks, which the award and counted builders
    // below then receive.
    const Core::AwardLookSprites looks =
        assets.empty() ? Core::AwardLookSprites{} : Core::LoadAwardLookSprites(assets);
    // Both award templates share one builder and differ only in the text key. Each lambda holds
    // its own copies of `awards` and `looks`, since both locals are gone by the time a page is
    // made.
    Register<Core::CommonRewardSliderPageAward>(AwardSolo, [awards, looks](Engine::Transform* parent) {
        return AwardPage(parent, "um_book_reward_award_text", awards, looks);
    });
    Register<Core::CommonRewardSliderPageAward>(AwardAdditional, [awards, looks](Engine::Transform* parent) {
        return AwardPage(parent, "um_book_reward_award_more_text", awards, looks);
    });
    // Only the one picture is captured, as a counted page needs nothing else from the looks.
    Register<Core::CommonRewardSliderPageCounted>(
        Coins, [icon = looks.Prizes.Coins](Engine::Transform* parent) {
            return CountedPage(parent, "um_book_reward_coins_text", Gold, icon);
        });
    Register<Core::CommonRewardSliderPageCounted>(
        Hints, [icon = looks.Prizes.Hints](Engine::Transform* parent) {
            return CountedPage(parent, "um_book_reward_hints_text", Sky, icon);
        });
    struct Tutorial {
        const char* Key;
        // Art in this struct is the block's colour. Inside the builder below, plain Art is still
        // the size constant of 96, while tutorial.Art is the colour.
        Color Art;
        const char* Picture;
    };
    // Has to be static: the builders keep a reference to their entry and run after Register has
    // returned, when an ordinary local array would no longer exist.
    static constexpr Tutorial tutorials[] = {{"um_book_tutorial_page_1", Cover, "puzzle_piece"},
                                             {"um_book_tutorial_page_2", Gold, "gift"},
                                             {"um_book_tutorial_page_3", Sky, "open_book"}};
    // The count must match both this table and TutorialPages, which are paired by index: i = 1
    // registers "EventsBookStory/TutorialPage2" with the text "um_book_tutorial_page_2" and the
    // picture "gift".
    for (int i = 0; i < 3; ++i) {
        const Tutorial& tutorial = tutorials[i];
        // The capture's initialiser runs when the lambda is created, so each picture is loaded
        // once per registration and not for every page. Without a folder the picture is null.
        Register<Core::CommonTutorialSliderPage>(
            TutorialPages[i],
            [&tutorial,
             picture = assets.empty() ? nullptr : Core::LoadEventPicture(assets, tutorial.Picture)](
                Engine::Transform* parent) {
                auto* page = MakePage<Core::CommonTutorialSliderPage>(parent, "TutorialPage", tutorial.Key,
                                                                      tutorial.Art);
                Core::CommonSliderPageTemplates::AddPicture(*page, Art, tutorial.Art, picture);
                return page->gameObject();
            });
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory::BookRewardPages
