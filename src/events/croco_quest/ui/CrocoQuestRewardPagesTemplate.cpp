#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
namespace P = Core::CommonPopupTemplateParts;

constexpr float Art = 120;
constexpr Color Croco = Color::FromBytes(0x2E, 0x7D, 0x32);

// A page: its art block of `color` over the description of `key`.
template <class Page>
Page* MakePage(const char* name, Engine::Transform* parent, const char* key, Color color) {
    auto* object = GameObject::Create(name, parent);
    auto* page = object->AddComponent<Page>();
    page->_rt = object->rectTransform();
    page->_localizationKey = key;
    page->_additionalHeight = Art + 16;
    RectTransform* picture = GameObject::Create("Art", object->transform())->rectTransform();
    picture->SetAnchorMin({0.5f, 1});
    picture->SetAnchorMax({0.5f, 1});
    picture->SetPivot({0.5f, 1});
    picture->SetSizeDelta({Art, Art});
    P::Rounded(picture, color);
    RectTransform* text = P::TopBlock("Description", object->transform(), 40);
    text->SetAnchoredPosition({0, -(Art + 16)});
    page->_description = P::Text(text, 16, P::TextColor(), Localization::ProjectFontStyle::BodyDefault);
    return page;
}

Core::CommonRewardSliderPageAward* AwardPage(const char* name, Engine::Transform* parent) {
    auto* page = MakePage<Core::CommonRewardSliderPageAward>(name, parent, "um_croco_reward_award", Color::clear());
    RectTransform* art = static_cast<RectTransform*>(page->transform()->Find("Art"));
    RectTransform* award = GameObject::Create("Award", art)->rectTransform();
    award->SetAnchorMin({0.5f, 0.5f});
    award->SetAnchorMax({0.5f, 0.5f});
    page->_awardImage = award->gameObject()->AddComponent<Engine::Image>();
    auto* spinner = award->gameObject()->AddComponent<Core::CommonEventsSpinner>();
    spinner->SetEnabled(false);
    page->_spinner = spinner;
    return page;
}

Core::CommonRewardSliderPageCounted* CountedPage(const char* name, Engine::Transform* parent, const char* key) {
    auto* page = MakePage<Core::CommonRewardSliderPageCounted>(name, parent, key, Croco);
    RectTransform* art = static_cast<RectTransform*>(page->transform()->Find("Art"));
    RectTransform* chip = GameObject::Create("Counter", art)->rectTransform();
    chip->SetAnchorMin({1, 0});
    chip->SetAnchorMax({1, 0});
    chip->SetSizeDelta({38, 26});
    chip->SetAnchoredPosition({0, 8});
    P::Rounded(chip, P::Themed("um_ev_core_popup_counter_bg", Color::FromBytes(0xD9, 0xE2, 0xF2)));
    RectTransform* label = GameObject::Create("Text", chip)->rectTransform();
    label->Stretch();
    Core::CommonTextTextFontPair text =
        P::Text(label, 15, P::Themed("um_ev_core_popup_counter_text", Color::FromBytes(0x4A, 0x50, 0x60)),
                Localization::ProjectFontStyle::FootnoteBold);
    text.Text->SetEnableWordWrapping(false);
    page->_counterRoot = chip;
    page->_counterText = text.Text;
    page->_localizedTextFont = text.Font;
    return page;
}

GameObject* BuildPages(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("CrocoQuestRewardPages", parent);
    AwardPage("AwardSolo", root->transform());
    AwardPage("AwardWithRewards", root->transform());
    CountedPage("Coins", root->transform(), "um_croco_reward_coins");
    CountedPage("Hints", root->transform(), "um_croco_reward_hints");
    return root;
}

const Core::CommonRewardSliderPage* Page(const GameObject* pages, const char* name) {
    Engine::Transform* found = pages->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<Core::CommonRewardSliderPage>() : nullptr;
}

} // namespace

void RegisterRewardPages() { Engine::TemplateRegistry::Register(RewardPagesTemplateName, &BuildPages); }

CrocoQuestRewardPages<Core::CommonRewardSliderPage> RewardPagesOf(const GameObject* pages) {
    CrocoQuestRewardPages<Core::CommonRewardSliderPage> found;
    if (!pages) {
        return found;
    }
    found.AwardPageSolo = Page(pages, "AwardSolo");
    found.AwardPageAdditional = Page(pages, "AwardWithRewards");
    found.Items = {{Core::EventsRewardType::Coins, Page(pages, "Coins")},
                   {Core::EventsRewardType::Hints, Page(pages, "Hints")}};
    return found;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
