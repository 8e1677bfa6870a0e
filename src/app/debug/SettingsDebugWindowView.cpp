/*
 * Describes which references a copy of the window view carries, and drops the back button's
 * listeners and the page's subscriptions when the window unsubscribes, skipping either when null.
 */
#include "app/debug/SettingsDebugWindowView.h"

#include "engine/CopyDescription.h"

namespace Corvane::Tallyrun {

void SettingsDebugWindowView::DescribeCopy(Engine::CopyDescription<SettingsDebugWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&SettingsDebugWindowView::BackButton)
        .Reference(&SettingsDebugWindowView::Content);
}

void SettingsDebugWindowView::OnUnsubscribe() {
    if (BackButton)
        BackButton->UnsubscribeAll();
    if (Content)
        Content->Unsubscribe();
}

} // namespace Corvane::Tallyrun
