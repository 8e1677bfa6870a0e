#pragma once

#include "events/croco_quest/ui/CrocoQuestRewardPages.h"

#include <filesystem>
#include <vector>

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::Tallyrun::Events::Core {
class CommonRewardSliderPage;
class CommonTutorialSliderPage;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The reward popup's page templates, registered as "CrocoQuest/RewardPages":
// the award's page (alone and with rewards) and the pages of Coins and
// Hints, each over its text key ("um_croco_reward_award", ..._coins,
// ..._hints).
inline constexpr const char* RewardPagesTemplateName = "CrocoQuest/RewardPages";
// The tutorial's page templates an event's tutorial asset names:
// "croco_quest.tutorial_race", "croco_quest.tutorial_jump" and
// "croco_quest.tutorial_prize", over "um_croco_tutorial_page_1" to _3.

// Registers the reward pages and the tutorial's; the pages draw the game's
// own pictures from the asset folder `assets`.
void RegisterRewardPages(const std::filesystem::path& assets);

// The pages of a built copy of the template (its prototype, say); all null
// for another object.
CrocoQuestRewardPages<Core::CommonRewardSliderPage> RewardPagesOf(const Engine::GameObject* pages);

} // namespace Corvane::Tallyrun::Events::CrocoQuest
