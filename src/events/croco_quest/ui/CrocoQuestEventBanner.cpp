#include "events/croco_quest/ui/CrocoQuestEventBanner.h"

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestEventBanner::DescribeCopy(Engine::CopyDescription<CrocoQuestEventBanner>& d) {
    d.Base<Core::EventBannerBase>()
        .Reference(&CrocoQuestEventBanner::_rt)
        .Reference(&CrocoQuestEventBanner::_localizedTitle)
        .Reference(&CrocoQuestEventBanner::_timer)
        .Reference(&CrocoQuestEventBanner::_button)
        .Reference(&CrocoQuestEventBanner::_localizedButton);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
