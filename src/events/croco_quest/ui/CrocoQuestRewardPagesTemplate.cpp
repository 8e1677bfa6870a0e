#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTextSlider.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::Color;
using Engine::GameObject;

constexpr float Art = 120;
constexpr Color CrocoGreen = Color::FromBytes(0x2E, 0x7D, 0x32);

GameObject* BuildPages(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("CrocoQuestRewardPages", parent);
    namespace Pages = Core::CommonSliderPageTemplates;
    Pages::AwardPage("AwardSolo", root->transform(), "um_croco_reward_award", Art);
    Pages::AwardPage("AwardWithRewards", root->transform(), "um_croco_reward_award", Art);
    Pages::CountedPage("Coins", root->transform(), "um_croco_reward_coins", Art, CrocoGreen);
    Pages::CountedPage("Hints", root->transform(), "um_croco_reward_hints", Art, CrocoGreen);
    return root;
}

struct TutorialPage {
    const char* Name;
    const char* Key;
    Color Art;
};
constexpr TutorialPage TutorialPages[] = {
    {"croco_quest.tutorial_race", "um_croco_tutorial_page_1", CrocoGreen},
    {"croco_quest.tutorial_jump", "um_croco_tutorial_page_2", Color::FromBytes(0x3F, 0xA7, 0xD6)},
    {"croco_quest.tutorial_prize", "um_croco_tutorial_page_3", CrocoGreen},
};

const Core::CommonRewardSliderPage* Page(const GameObject* pages, const char* name) {
    Engine::Transform* found = pages->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<Core::CommonRewardSliderPage>() : nullptr;
}

} // namespace

void RegisterRewardPages() {
    Engine::TemplateRegistry::Register(RewardPagesTemplateName, &BuildPages);
    namespace Pages = Core::CommonSliderPageTemplates;
    for (const TutorialPage& page : TutorialPages) {
        Engine::TemplateRegistry::Register<Core::CommonTutorialSliderPage>(
            page.Name, [page](Engine::Transform* parent) {
                return Pages::TextPage<Core::CommonTutorialSliderPage>(page.Name, parent, page.Key, Art,
                                                                       page.Art)
                    ->gameObject();
            });
    }
}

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
