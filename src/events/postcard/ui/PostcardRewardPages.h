#pragma once

#include "events/framework/ui/popups/CommonRewardPages.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"

#include <functional>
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

// The awards door the award pages ask for their pictures, read when the
// template is first built (held weakly; none or empty: they ask nothing).
using AwardsSource = std::function<std::weak_ptr<Core::SubControllerAwards>()>;
// Registers both templates; the tutorial's hand asks `isArabic` whether to
// mirror itself (none: never). The award pages load behind `looks`' spinner
// and show its no-connection drawing when the picture cannot be had. The
// tutorial's second page shows `completePicture` (none: a plain block).
void Register(AwardsSource awards, std::function<bool()> isArabic = {}, Core::AwardLookSprites looks = {},
              std::shared_ptr<Engine::Sprite> completePicture = nullptr);
// The pages of a reward template's prototype, all null without one.
Core::CommonRewardPages<Core::CommonRewardSliderPage> Of(const Engine::GameObject* pages);

} // namespace PostcardRewardPages

} // namespace Corvane::Tallyrun::Events::Postcard
