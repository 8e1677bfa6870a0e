#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonRewardPages.h"

#include <array>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Events::Core {

struct AwardLookSprites;
class CommonRewardSliderPage;
class CommonRewardSliderPageAward;
class CommonRewardSliderPageCounted;
class CommonTutorialSliderPage;

// The pages a module gives the tutorial and reward popups, built in code.
namespace CommonSliderPageTemplates {

// A page named `name` under `parent`: a square art block `art` wide in
// `color` (the theme's rounded shape) over the description of `key`.
template <typename Page>
Page* TextPage(const char* name, Engine::Transform* parent, const char* key, float art, Engine::Color color) {
    namespace P = CommonPopupTemplateParts;
    auto* object = Engine::GameObject::Create(name, parent);
    auto* page = object->AddComponent<Page>();
    page->_rt = object->rectTransform();
    page->_localizationKey = key;
    page->_additionalHeight = art + 16;
    Engine::RectTransform* picture = Engine::GameObject::Create("Art", object->transform())->rectTransform();
    picture->SetAnchorMin({0.5f, 1});
    picture->SetAnchorMax({0.5f, 1});
    picture->SetPivot({0.5f, 1});
    picture->SetSizeDelta({art, art});
    P::Rounded(picture, color);
    Engine::RectTransform* text = P::TopBlock("Description", object->transform(), 40);
    text->SetAnchoredPosition({0, -(art + 16)});
    page->_description = P::Text(text, 16, P::TextColor(), Localization::ProjectFontStyle::BodyDefault);
    return page;
}

// Puts `picture` (the game's white drawing) in `color` on the art block
// `art` wide of a page, a pale tile of `color` behind it; a null picture
// leaves the block as it is.
void AddPicture(Engine::Component& page, float art, Engine::Color color,
                const std::shared_ptr<Engine::Sprite>& picture);

// A text page whose art block shows `picture` as AddPicture does, or is
// filled with `color` without one.
template <typename Page>
Page* PicturePage(const char* name, Engine::Transform* parent, const char* key, float art,
                  Engine::Color color, const std::shared_ptr<Engine::Sprite>& picture) {
    auto* page = TextPage<Page>(name, parent, key, art, color);
    AddPicture(*page, art, color, picture);
    return page;
}

// An award page: the award's picture and its spinner (off) in the art block;
// its sprites and awards door are the caller's to set.
CommonRewardSliderPageAward* AwardPage(const char* name, Engine::Transform* parent, const char* key,
                                       float art);
// The award's image and its spinner (off) at the middle of `block`, handed
// to `page`: for a page whose art block is its own.
void AddAwardImage(CommonRewardSliderPageAward& page, Engine::Transform* block);
// A counted page: the art block with the amount's chip. With `icon` (the
// game's own picture of the prize) the block is a pale tile of `color` with
// the icon in `color` on it; without, the block is filled with `color`.
CommonRewardSliderPageCounted* CountedPage(const char* name, Engine::Transform* parent, const char* key,
                                           float art, Engine::Color color,
                                           const std::shared_ptr<Engine::Sprite>& icon = nullptr);

// The reward pages of an event whose prizes are coins and hints, under
// `root`: the award's page alone ("AwardSolo") and with rewards
// ("AwardWithRewards") over `awardKey`, with `looks`' spinner and
// no-connection drawings, then "Coins" and "Hints" over their keys in their
// colours, with `looks`' prize pictures. Answers the two award pages, for
// the caller to hand its awards door.
struct CoinsAndHintsPages {
    const char* AwardKey;
    const char* CoinsKey;
    const char* HintsKey;
    Engine::Color Coins;
    Engine::Color Hints;
};
std::array<CommonRewardSliderPageAward*, 2> AddCoinsAndHintsPages(Engine::Transform* root, float art,
                                                                  const CoinsAndHintsPages& pages,
                                                                  const AwardLookSprites& looks);
// The pages AddCoinsAndHintsPages made under `pages` (a built copy of the
// template, its prototype say); all null for null or another object.
CommonRewardPages<CommonRewardSliderPage> CoinsAndHintsPagesOf(const Engine::GameObject* pages);

// The tutorial pages directly under `pages`, in child order; empty for null
// or an object without them. The pages stay the object's.
std::vector<const CommonTutorialSliderPage*> TutorialPagesOf(const Engine::GameObject* pages);

} // namespace CommonSliderPageTemplates

} // namespace Corvane::Tallyrun::Events::Core
