/*
 * Shows one of the header's two buttons and hides the other, back for true and done for false; a
 * button that isn't set is skipped.
 */
#include "awards/ui/screen/AwardsHeaderPanel.h"

#include "engine/GameObject.h"

namespace Corvane::Awards::UI {

void AwardsHeaderPanel::DescribeCopy(Engine::CopyDescription<AwardsHeaderPanel>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AwardsHeaderPanel::_backButton)
        .Reference(&AwardsHeaderPanel::_doneButton);
}

void AwardsHeaderPanel::Setup(bool useBackButton) {
    if (_backButton) {
        _backButton->SetActive(useBackButton);
    }
    if (_doneButton) {
        _doneButton->SetActive(!useBackButton);
    }
}

} // namespace Corvane::Awards::UI
