/*
 * Looks up three theme colours for the popup's event at each showing, paints them, and returns the
 * template height whatever was found. All the lookups are finished before anything is written, so
 * a partly filled theme leaves no mix of new and old colours.
 */
#include "events/holiday/ui/popups/EventPreparationPromoContent.h"

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/holiday/event/PreparationEvent.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationPromoContent::DescribeCopy(Engine::CopyDescription<EventPreparationPromoContent>& d) {
    d.Base<EventKitGradientContent>();
}

float EventPreparationPromoContent::ShowAndGetHeight() {
    const Core::SubControllerThemes* themes = _themes ? _themes() : nullptr;
    if (themes) {
        const auto color = [&](const std::string& key) {
            return themes->GetColor(PreparationEvent::EventTypeId, EventId,
                                    static_cast<std::uint32_t>(Core::Records::EventPackageType::Resources),
                                    key, false, false);
        };
        const auto top = color(_colorKeyTop);
        const auto bottom = color(_colorKeyBottom);
        const auto frame = color(_colorKeyFrame);
        // Tests whether each key was found, not what its colour is: with top and bottom found but
        // the frame missing, neither frame nor gradient is touched.
        if (top && bottom && frame) {
            // The two parts are independent: a template without a frame image still gets its
            // gradient.
            if (Engine::Image* image = _frame.Get()) {
                image->SetColor(*frame);
            }
            if (UiElements::UIGradient* gradient = _gradient.Get()) {
                gradient->SetColors(*top, *bottom);
                gradient->SetEnabled(true);
                gradient->ManualUpdate();
            }
        }
    }
    return _height;
}

} // namespace Corvane::Tallyrun::Events::Preparation
