#pragma once

#include "base/Subscription.h"
#include "engine/core/SceneContextComponent.h"

namespace Corvane::Tallyrun {

// The consent scene's context: on consent it loads Bootstrap. The project
// context subscribed to the same event first, so start-up begins before the
// scene change is asked for.
class GdprSceneContext final : public Core::DI::SceneContextComponent {
protected:
    void InitContainer() override;

private:
    void OnConsentAccepted(bool accepted);

    Base::Subscription _consent;
};

} // namespace Corvane::Tallyrun
