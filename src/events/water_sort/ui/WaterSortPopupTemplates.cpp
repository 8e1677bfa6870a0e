/*
 * Builds the pages and contents that popups are copied from and keeps them for reuse. Each public
 * method first asks Kept for the set of its event, asset and kind; only when there is none does it
 * open one with NewSet and fill it through MakePage or Picture. A kept set is returned as it was
 * made, so data, pictures and sprites passed in a later call with the same key have no effect. The
 * returned pointers belong to objects under the holder and end with it.
 */
#include "events/water_sort/ui/WaterSortPopupTemplates.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/water_sort/ui/WaterSortTutorialPageWithAppIcon.h"

#include <algorithm>
#include <span>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
namespace P = Core::CommonPopupTemplateParts;

// The tallest a page's picture is drawn; a wider one is narrowed to the page.
constexpr float PictureHeight = 120;
constexpr float PictureSpace = 16;

// The time-over popup's content: the event's picture, as tall as its asset
// says.
class WaterSortFinishPopupContent final : public Core::CommonFinishPopupContent {
public:
    // The height is described so that a popup's copy reports the asset's value and not the default
    // 156.
    static void DescribeCopy(Engine::CopyDescription<WaterSortFinishPopupContent>& d) {
        d.Base<Core::CommonFinishPopupContent>().Field(&WaterSortFinishPopupContent::_height);
    }
    float _height = 156;
    float ShowAndGetHeight() override { return _height; }
};

// A picture `height` tall at the top of `parent`, keeping its proportions;
// without one, a block of the theme's colour holding the game's `drawing`
// (named `drawingName`) in water blue, or bare without that too.
void Picture(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& sprite, float height,
             const std::shared_ptr<Engine::Sprite>& drawing = nullptr, const char* drawingName = "Drawing") {
    RectTransform* rt = GameObject::Create("Picture", parent)->rectTransform();
    // Anchors and pivot meet at the parent's top centre, so the picture hangs down from that edge
    // and its size delta is its actual size.
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetPivot({0.5f, 1});
    if (!sprite) {
        rt->SetSizeDelta({height, height});
        P::Rounded(rt, P::Themed("um_sort_popup_picture", Engine::Color::FromBytes(0x9E, 0xD8, 0xFF)));
        if (drawing) {
            RectTransform* drawn = GameObject::Create(drawingName, rt)->rectTransform();
            drawn->SetSizeDelta({height * 0.75f, height * 0.75f});
            auto* image = drawn->gameObject()->AddComponent<Engine::Image>();
            image->SetSprite(drawing);
            image->SetColor(Engine::Color::FromBytes(0x1F, 0x6F, 0xD1));
        }
        return;
    }
    const Engine::Rect bounds = sprite->rect();
    // A 300 by 200 sprite at height 120 becomes 300 * 120 / 200 = 180 wide. A sprite of no height
    // would mean dividing by zero, so it gets a square.
    const float width = bounds.height > 0 ? bounds.width * height / bounds.height : height;
    rt->SetSizeDelta({width, height});
    auto* image = rt->gameObject()->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
}

// Builds a page of a type that has the four fields set here. The text starts 120 + 16 = 136 below
// the top and the same 136 is the page's additional height, so the two must change together. The
// callers that add an icon or an award find the picture's object by its name, `Picture`, so that
// name must stay the same in both places.
template <typename Page>
Page* MakePage(Engine::Transform* parent, const WaterSortPopupPageData& data,
               const WaterSortPopupTemplates::Pictures& pictures,
               const std::shared_ptr<Engine::Sprite>& drawing = nullptr) {
    GameObject* object = GameObject::Create("Page", parent);
    auto* page = object->AddComponent<Page>();
    page->_rt = object->rectTransform();
    page->_localizationKey = data.LocalizationKey;
    page->_additionalHeight = PictureHeight + PictureSpace;
    Picture(object->transform(), pictures ? pictures(data.Picture) : nullptr, PictureHeight, drawing);
    RectTransform* text = P::TopBlock("Description", object->transform(), 40);
    text->SetAnchoredPosition({0, -(PictureHeight + PictureSpace)});
    page->_description = P::Text(text, 16, P::TextColor(), Localization::ProjectFontStyle::BodyDefault);
    return page;
}

} // namespace

// Destroying the holder takes the sets below it along. The handle is null when no set was ever
// made or the holder has already gone.
WaterSortPopupTemplates::~WaterSortPopupTemplates() {
    if (GameObject* holder = _holder.Get()) {
        Engine::Object::Destroy(holder);
    }
}

// A set whose object was destroyed still has an entry, but its handle is null, so it counts as not
// kept and is made again.
GameObject* WaterSortPopupTemplates::Kept(const Key& key) const {
    const auto found = _sets.find(key);
    return found == _sets.end() ? nullptr : found->second.Get();
}

Engine::Transform* WaterSortPopupTemplates::NewSet(const Key& key) {
    // The holder is made on first use, and again if it was destroyed. It is switched off before
    // any set goes under it, so the templates are inactive in the scene although their own objects
    // are not switched off.
    if (!_holder.Get()) {
        GameObject* holder = GameObject::Create("WaterSortPopupTemplates");
        holder->SetActive(false);
        Engine::Object::DontDestroyOnLoad(holder);
        _holder = holder;
    }
    GameObject* set = GameObject::Create("Set", _holder->transform());
    _sets[key] = set;
    return set->transform();
}

std::vector<const Core::CommonTutorialSliderPage*>
WaterSortPopupTemplates::TutorialPages(std::uint32_t eventId, const std::string& asset,
                                       const WaterSortTutorialPagesData& data, const Pictures& pictures,
                                       std::span<const std::shared_ptr<Engine::Sprite>> drawings) {
    const Key key{eventId, asset, Kind::Tutorial};
    std::vector<const Core::CommonTutorialSliderPage*> pages;
    if (GameObject* kept = Kept(key)) {
        // The holder is inactive, so the search has to include inactive objects; without `true`
        // the kept pages would not be found.
        for (auto* page : kept->GetComponentsInChildren<Core::CommonTutorialSliderPage>(true)) {
            pages.push_back(page);
        }
        return pages;
    }
    Engine::Transform* set = NewSet(key);
    for (std::size_t i = 0; i < data.TutorialPages.size(); ++i) {
        const WaterSortPopupPageData& page = data.TutorialPages[i];
        if (!page.AppIcon) {
            // `i` counts the app-icon entries too, so such a page uses up its place in `drawings`:
            // with the icon on entry 1, entry 2 still takes drawings[2].
            pages.push_back(MakePage<Core::CommonTutorialSliderPage>(
                set, page, pictures, i < drawings.size() ? drawings[i] : nullptr));
            continue;
        }
        // The icon over the middle of the page's picture, hidden until the
        // page is handed one.
        auto* withIcon = MakePage<WaterSortTutorialPageWithAppIcon>(set, page, pictures);
        RectTransform* icon =
            GameObject::Create("AppIcon", withIcon->transform()->Find("Picture"))->rectTransform();
        icon->SetSizeDelta({PictureHeight * 0.6f, PictureHeight * 0.6f});
        withIcon->_icon = icon->gameObject()->AddComponent<Engine::Image>();
        icon->gameObject()->SetActive(false);
        pages.push_back(withIcon);
    }
    return pages;
}

const Core::CommonRewardSliderPage*
WaterSortPopupTemplates::AwardPage(std::uint32_t eventId, const std::string& asset,
                                   const WaterSortPopupPageData& data, const Pictures& pictures,
                                   const Core::AwardLookSprites& looks,
                                   std::weak_ptr<Core::SubControllerAwards> awards) {
    const Key key{eventId, asset, Kind::Award};
    if (GameObject* kept = Kept(key)) {
        return kept->GetComponentInChildren<Core::CommonRewardSliderPage>(true);
    }
    auto* page = MakePage<Core::CommonRewardSliderPageAward>(NewSet(key), data, pictures);
    // With a picture the page needs neither `looks` nor `awards`, and both stay unused.
    if (pictures && pictures(data.Picture)) {
        return page;
    }
    // No picture of its own: the award itself stands on the page's block.
    Core::CommonSliderPageTemplates::AddAwardImage(*page, page->transform()->Find("Picture"));
    // The sprites are in place before the awards are handed over, as the page may need them from
    // then on.
    page->_noWifiSprite = looks.Unavailable;
    page->_spinnerSprite = looks.Spinner;
    page->SetAwards(std::move(awards));
    return page;
}

const Core::CommonFinishPopupContent*
WaterSortPopupTemplates::FinishContent(std::uint32_t eventId, const std::string& asset,
                                       const WaterSortFinishContentData& data, const Pictures& pictures,
                                       const std::shared_ptr<Engine::Sprite>& flask) {
    const Key key{eventId, asset, Kind::Finish};
    if (GameObject* kept = Kept(key)) {
        return kept->GetComponentInChildren<Core::CommonFinishPopupContent>(true);
    }
    GameObject* object = GameObject::Create("TimeOverContent", NewSet(key));
    auto* content = object->AddComponent<WaterSortFinishPopupContent>();
    content->_rt = object->rectTransform();
    content->_height = data.Height;
    // The picture's height is capped but the content's is not: a height of 156 gives a picture of
    // 120 with 36 left beneath it, a height of 80 a picture of 80.
    Picture(object->transform(), pictures ? pictures(data.Picture) : nullptr,
            std::min(data.Height, PictureHeight), flask, "Flask");
    return content;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
