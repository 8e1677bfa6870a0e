/*
 * Registers the templates of the tutorial and reward slider pages, each under its own name with a
 * function that builds the page below a given parent. The tables hold what differs between pages,
 * and Register walks them, finding each picture once through PictureOf and storing it in the
 * page's builder. The app icon page is registered apart, because its picture is an image object
 * added to the page rather than a drawing from the table.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersPopupPageTemplates.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersTutorialSliderPage.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupPageTemplates {

namespace {

// Passed to every page builder as the art's size; the app icon is scaled from it too.
constexpr float Art = 150;
constexpr Engine::Color Board = Engine::Color::FromBytes(0x2F, 0x6B, 0x45);
constexpr Engine::Color Die = Engine::Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Engine::Color Race = Engine::Color::FromBytes(0x1C, 0x5E, 0x3A);

struct Page {
    const char* Name;
    const char* Key;
    Engine::Color Color;
    // The game's drawing on the page: an event picture, or a prize's icon.
    const char* Picture;
};
constexpr Page TutorialPages[] = {
    {"events_snl.tutorial_board", "um_snl_tutorial_board", Board, "ladder"},
    {"events_snl.tutorial_dice", "um_snl_tutorial_dice", Die, "dice"},
    {"events_snl.tutorial_race", "um_snl_tutorial_race", Race, "flag"},
};
// Its picture is null, so this page must not go through PictureOf, whose std::string parameter
// cannot be made from a null pointer.
constexpr Page AppIconPage = {"events_snl.tutorial_app_icon", "um_snl_tutorial_app_icon", Board, nullptr};
// The popup shows one text on every reward page, whatever the page's key.
constexpr Page RewardPages[] = {
    {"events_snl.reward_dice", "um_snl_reward_text", Die, "dice"},
    {"events_snl.reward_hints", "um_snl_reward_text", Board, "hints"},
    {"events_snl.reward_coins", "um_snl_reward_text", Race, "coins"},
};

// The three prize names are answered from the already loaded looks, so the tutorial's dice page
// shares its drawing with the dice reward page. Other names, such as "ladder" and "flag", are
// loaded as event pictures, or give null when there is no assets path.
std::shared_ptr<Engine::Sprite> PictureOf(const Core::AwardLookSprites& looks,
                                          const std::filesystem::path& assets, const std::string& name) {
    if (name == "dice") {
        return looks.Prizes.Dice;
    }
    if (name == "hints") {
        return looks.Prizes.Hints;
    }
    if (name == "coins") {
        return looks.Prizes.Coins;
    }
    return assets.empty() ? nullptr : Core::LoadEventPicture(assets, name);
}

} // namespace

void Register(const std::filesystem::path& assets) {
    namespace Pages = Core::CommonSliderPageTemplates;
    // Loaded once for both tables; an empty path skips loading and leaves default looks, so the
    // pages are registered even without assets.
    const Core::AwardLookSprites looks =
        assets.empty() ? Core::AwardLookSprites{} : Core::LoadAwardLookSprites(assets);
    for (const Page& page : TutorialPages) {
        // The picture is looked up here, at registration, and the builder keeps a shared pointer
        // to it, so building a page loads nothing. The page entry is captured by copy as well.
        Engine::TemplateRegistry::Register<Core::CommonTutorialSliderPage>(
            page.Name, [page, picture = PictureOf(looks, assets, page.Picture)](Engine::Transform* parent) {
                return Pages::PicturePage<Core::CommonTutorialSliderPage>(page.Name, parent, page.Key, Art,
                                                                          page.Color, picture)
                    ->gameObject();
            });
    }
    // The icon page: the game's icon in the middle of its art block.
    Engine::TemplateRegistry::Register<SnakesAndLaddersTutorialSliderPage>(
        AppIconPage.Name, [](Engine::Transform* parent) {
            auto* page = Pages::TextPage<SnakesAndLaddersTutorialSliderPage>(
                AppIconPage.Name, parent, AppIconPage.Key, Art, AppIconPage.Color);
            // The icon is parented to the page's child named "Art", so this relies on TextPage
            // creating a child with exactly that name.
            Engine::RectTransform* icon =
                Engine::GameObject::Create("AppIcon", page->transform()->Find("Art"))->rectTransform();
            // A square of 150 * 0.6 = 90 a side, which leaves the block's colour visible around
            // the icon.
            icon->SetSizeDelta({Art * 0.6f, Art * 0.6f});
            page->_icon = icon->gameObject()->AddComponent<Engine::Image>();
            // The icon starts hidden, so a page whose icon is never switched on shows only the
            // coloured block instead of an image with no sprite.
            icon->gameObject()->SetActive(false);
            return page->gameObject();
        });
    // These differ from the tutorial pages in type and builder: CountedPage makes them, and the
    // picture is passed as the prize's icon.
    for (const Page& page : RewardPages) {
        Engine::TemplateRegistry::Register<Core::CommonRewardSliderPageCounted>(
            page.Name, [page, icon = PictureOf(looks, assets, page.Picture)](Engine::Transform* parent) {
                return Pages::CountedPage(page.Name, parent, page.Key, Art, page.Color, icon)->gameObject();
            });
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersPopupPageTemplates
