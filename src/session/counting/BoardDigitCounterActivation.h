#pragma once

#include "core/api/ITimeProvider.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/api/IUserProfileManager.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/api/IEmojiDataProvider.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

// Whether digits are counted: the emoji switch or the digits panel. The two
// remote switches are read once, at the first query, and kept for the run;
// the panel's thresholds (finished games, days since the install) are read
// at every query, so the panel can come on in the middle of a run.
class BoardDigitCounterActivation final : public IBoardDigitCounterActivation {
public:
    struct Services {
        std::shared_ptr<const Economy::IExtendedParamsProvider> ExtendedParamsProvider;
        std::shared_ptr<GameUi::IEmojiDataProvider> EmojiDataProvider;
        std::shared_ptr<const Data::IUserProfileManager> UserProfileManager;
        std::shared_ptr<const Utils::ITimeProvider> TimeProvider;
    };

    // A missing service throws ArgumentNullException naming it.
    explicit BoardDigitCounterActivation(Services services);

    bool IsDigitCountingActivated() override;
    bool IsDigitCountingPanelActivated() override;

private:
    void CacheValues();

    Services _services;
    bool _isDigitEmojiActivated = false;
    bool _isDigitCountingPanelActivated = false;
    bool _valuesCached = false;
};

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits
