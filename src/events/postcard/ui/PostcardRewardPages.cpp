#include "events/postcard/ui/PostcardRewardPages.h"

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/postcard/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace PostcardRewardPages {

namespace {

using Engine::Color;
using Engine::GameObject;
namespace Pages = Core::CommonSliderPageTemplates;

constexpr float Art = 120;
constexpr Color Card = Color::FromBytes(0xC2, 0x45, 0x6E);
constexpr Color Gold = Color::FromBytes(0xFF, 0xB3, 0x2E);

GameObject* BuildRewardPages(const std::weak_ptr<Core::SubControllerAwards>& awards, Engine::Transform* parent) {
    GameObject* root = GameObject::Create("PostcardRewardPages", parent);
    for (const char* name : {"AwardSolo", "AwardWithRewards"}) {
        Core::CommonRewardSliderPageAward* page =
            Pages::AwardPage(name, root->transform(), "um_postcard_reward_award", Art);
        page->SetAwards(awards);
    }
    Pages::CountedPage("Coins", root->transform(), "um_postcard_reward_coins", Art, Gold);
    Pages::CountedPage("Hints", root->transform(), "um_postcard_reward_hints", Art, Card);
    return root;
}

GameObject* BuildTutorialPages(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("PostcardTutorialPages", parent);
    Pages::TextPage<Core::CommonTutorialSliderPage>("Page0", root->transform(), "um_postcard_tutorial_page_1", Art, Card);
    Pages::TextPage<Core::CommonTutorialSliderPage>("Page1", root->transform(), "um_postcard_tutorial_page_2", Art, Gold);
    return root;
}

template <class Page>
const Page* Find(const GameObject* pages, const char* name) {
    Engine::Transform* found = pages->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<Page>() : nullptr;
}

} // namespace

void Register(std::weak_ptr<Core::SubControllerAwards> awards) {
    Engine::TemplateRegistry::Register(SubControllerUi::RewardPagesTemplateName,
                                       [awards](Engine::Transform* parent) { return BuildRewardPages(awards, parent); });
    Engine::TemplateRegistry::Register(SubControllerUi::TutorialPagesTemplateName, &BuildTutorialPages);
}

Core::CommonRewardPages<Core::CommonRewardSliderPage> Of(const GameObject* pages) {
    Core::CommonRewardPages<Core::CommonRewardSliderPage> found;
    if (!pages) {
        return found;
    }
    found.AwardPageSolo = Find<Core::CommonRewardSliderPage>(pages, "AwardSolo");
    found.AwardPageAdditional = Find<Core::CommonRewardSliderPage>(pages, "AwardWithRewards");
    found.Items = {{Core::EventsRewardType::Coins, Find<Core::CommonRewardSliderPage>(pages, "Coins")},
                   {Core::EventsRewardType::Hints, Find<Core::CommonRewardSliderPage>(pages, "Hints")}};
    return found;
}

std::vector<const Core::CommonTutorialSliderPage*> TutorialPagesOf(const GameObject* pages) {
    std::vector<const Core::CommonTutorialSliderPage*> found;
    if (!pages) {
        return found;
    }
    for (int child = 0; child < pages->transform()->childCount(); ++child) {
        if (const auto* page = pages->transform()->GetChild(child)->gameObject()->GetComponent<Core::CommonTutorialSliderPage>()) {
            found.push_back(page);
        }
    }
    return found;
}

} // namespace PostcardRewardPages

} // namespace Corvane::Tallyrun::Events::Postcard
