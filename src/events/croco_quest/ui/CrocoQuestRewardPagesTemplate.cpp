/*
 * Registers one template holding the reward pages under a single root, and one template for each
 * tutorial page. Pictures are loaded during registration and captured by the builders, so pages
 * built later share them. RewardPagesOf goes the other way, from a built root back to its typed
 * pages.
 */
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

// The art size shared by the reward and tutorial pages; not to be confused with TutorialPage::Art,
// which is a colour.
constexpr float Art = 120;
constexpr Color CrocoGreen = Color::FromBytes(0x2E, 0x7D, 0x32);

GameObject* BuildPages(const Core::AwardLookSprites& looks, Engine::Transform* parent) {
    GameObject* root = GameObject::Create("CrocoQuestRewardPages", parent);
    Core::CommonSliderPageTemplates::AddCoinsAndHintsPages(
        root->transform(), Art,
        {"um_croco_reward_award", "um_croco_reward_coins", "um_croco_reward_hints", CrocoGreen, CrocoGreen},
        looks);
    return root;
}

// Builders keep copies of these rows, and a copy carries only the pointers, so the strings must
// live as long as the program, as literals do.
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

// Finds what AddCoinsAndHintsPages put under the root, so BuildPages must go on building its pages
// through that helper.
CrocoQuestRewardPages<Core::CommonRewardSliderPage> RewardPagesOf(const GameObject* pages) {
    return Core::CommonSliderPageTemplates::CoinsAndHintsPagesOf(pages);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
