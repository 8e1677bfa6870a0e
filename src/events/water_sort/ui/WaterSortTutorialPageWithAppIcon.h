#pragma once

#include "events/shared/ui/EventTutorialAppIconPage.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The tutorial page of a page entry marked as the app icon's: the popups'
// icon over its picture and text.
class WaterSortTutorialPageWithAppIcon final : public Shared::EventTutorialAppIconPage {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortTutorialPageWithAppIcon>& d) {
        d.Base<Shared::EventTutorialAppIconPage>();
    }
};

} // namespace Corvane::Tallyrun::Events::WaterSort
