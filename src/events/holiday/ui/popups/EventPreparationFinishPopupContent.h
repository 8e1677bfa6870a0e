#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"

namespace Corvane::Tallyrun::Events::Preparation {

// A finish popup's middle, of its template's height; the win popup's holds
// the award picture (EventPreparationAwardsPopupContent).
class EventPreparationFinishPopupContent final : public Core::CommonFinishPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationFinishPopupContent>& d) {
        d.Base<Core::CommonFinishPopupContent>().Field(&EventPreparationFinishPopupContent::_height);
    }

    float _height = 156;

    float ShowAndGetHeight() override { return _height; }
};

} // namespace Corvane::Tallyrun::Events::Preparation
