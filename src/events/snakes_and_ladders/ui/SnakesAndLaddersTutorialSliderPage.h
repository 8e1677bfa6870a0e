#pragma once

#include "events/shared/ui/EventTutorialAppIconPage.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The tutorial page "events_snl.tutorial_app_icon": the popups' icon in its
// art block over its text.
class SnakesAndLaddersTutorialSliderPage final : public Shared::EventTutorialAppIconPage {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersTutorialSliderPage>& d) {
        d.Base<Shared::EventTutorialAppIconPage>();
    }
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
