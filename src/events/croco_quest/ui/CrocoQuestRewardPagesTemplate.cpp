#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonTextSlider.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using Engine::Color;
using Engine::GameObject;

constexpr float Art = 120;
constexpr Color CrocoGreen = Color::FromBytes(0x2E, 0x7D, 0x32);

GameObject* BuildPages(const Core::AwardLookSprites& looks, Engine::Transform* parent) {
    GameObject* root = GameObject::Create("CrocoQuestRewardPages", parent);
    namespace Pages = Core::CommonSliderPageTemplates;
    for (const char* name : {"AwardSolo", "AwardWithRewards"}) {
        Core::CommonRewardSliderPageAward* page =
            Pages::AwardPage(name, root->transform(), "um_croco_reward_award", Art);
        page->_noWifiSprite = looks.Unavailable;
        page->_spinnerSprite = looks.Spinner;
    }
    Pages::CountedPage("Coins", root->transform(), "um_croco_reward_coins", Art, CrocoGreen,
                       looks.Prizes.Coins);
    Pages::CountedPage("Hints", root->transform(), "um_croco_reward_hints", Art, CrocoGreen,
                       looks.Prizes.Hints);
    return root;
}

struct TutorialPage {
    const char* Name;
    const char* Key;
    Color Art;
    const char* Picture;
};
constexpr TutorialPage TutorialPages[] = {
    {"croco_quest.tutorial_race", "um_croco_tutorial_page_1", CrocoGreen, "jump"},
    {"croco_quest.tutorial_jump", "um_croco_tutorial_page_2", Color::FromBytes(0x3F, 0xA7, 0xD6), "waves"},
    {"croco_quest.tutorial_prize", "um_croco_tutorial_page_3", CrocoGreen, "chest"},
};

const Core::CommonRewardSliderPage* Page(const GameObject* pages, const char* name) {
    Engine::Transform* found = pages->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<Core::CommonRewardSliderPage>() : nullptr;
}

} // namespace

void RegisterRewardPages(const std::filesystem::path& assets) {
    Engine::TemplateRegistry::Register(
        RewardPagesTemplateName, [looks = Core::LoadAwardLookSprites(assets)](Engine::Transform* parent) {
            return BuildPages(looks, parent);
        });
    namespace Pages = Core::CommonSliderPageTemplates;
    for (const TutorialPage& page : TutorialPages) {
        Engine::TemplateRegistry::Register<Core::CommonTutorialSliderPage>(
            page.Name,
            [page, picture = Core::LoadEventPicture(assets, page.Picture)](Engine::Transform* parent) {
                return Pages::PicturePage<Core::CommonTutorialSliderPage>(page.Name, parent, page.Key, Art,
                                                                          page.Art, picture)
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
