#pragma once

#include "events/framework/ui/popups/CommonRewardPages.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::Tallyrun::Events::Core {
class CommonRewardSliderPage;
class CommonTutorialSliderPage;
class SubControllerAwards;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Postcard {

// The reward popup's and the tutorial's pages of the module, built in code
// under the template names the UI sub-controller reads.
namespace PostcardRewardPages {

// Registers both templates; the award pages ask `awards` for their pictures
// (held weakly; none asks nothing).
void Register(std::weak_ptr<Core::SubControllerAwards> awards);
// The pages of a reward template's prototype, all null without one.
Core::CommonRewardPages<Core::CommonRewardSliderPage> Of(const Engine::GameObject* pages);
// The tutorial's pages of its prototype, in order; empty without one.
std::vector<const Core::CommonTutorialSliderPage*> TutorialPagesOf(const Engine::GameObject* pages);

} // namespace PostcardRewardPages

} // namespace Corvane::Tallyrun::Events::Postcard
