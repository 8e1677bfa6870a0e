/*
 * Wires the emoji popups and the digit counting into the context, and later builds the popup
 * controller for a game from what was bound. Bind creates its objects in dependency order: the
 * emoji data feeds the activation, both feed the counter, and the counter, activation and
 * onboarding data feed the panel controller. MakeController then finds the shared objects again
 * through the service lookup, so Bind has to come first.
 */
#include "app/game_scene/EmojiSetup.h"

#include "app/context/ProjectServices.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/api/ITimeProvider.h"
#include "core/async/VaneQueueManager.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/api/NoExtraChallenge.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "game_ui/board/emoji/EmojiDataProvider.h"
#include "game_ui/board/emoji/EmojiPopupController.h"
#include "game_ui/board/emoji/EmojiPopupEvents.h"
#include "game_ui/window/digits/DigitsPanelController.h"
#include "records/game/DigitCountingDataManager.h"
#include "records/game/GameModelManager.h"
#include "records/save/DataProvider.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/platform/NoGameAnalytics.h"
#include "session/counting/BoardDigitCounter.h"
#include "session/counting/BoardDigitCounterActivation.h"

namespace Corvane::Tallyrun::GameUi::EmojiSetup {

using namespace Gameplay::CountingDigits;

namespace {

std::shared_ptr<Platform::IGameAnalyticsSender> Analytics() {
    // Callers get a sender object either way, so the panel and popup controllers can be built
    // without a bound analytics service.
    if (auto analytics = FindService<Platform::IGameAnalyticsSender>()) {
        return analytics;
    }
    return std::make_shared<Platform::NoGameAnalytics>();
}

} // namespace

void Bind(Core::ContextBase& context) {
    auto emojiData = std::make_shared<EmojiDataProvider>(FindService<Economy::ExtendedParamsProvider>(),
                                                         FindService<Queue::VaneQueueManager>());
    // One object under two keys: code that asks for the interface and code that asks for the
    // concrete type see the same state.
    BindService<IEmojiDataProvider>(context, emojiData);
    BindService<EmojiDataProvider>(context, emojiData);
    auto events = std::make_shared<EmojiPopupEvents>();
    // Caller and receiver must be the same instance, or an event raised on one side would not
    // reach the handlers subscribed on the other.
    BindService<IEmojiPopupEventsCaller>(context, events);
    BindService<IEmojiPopupEventsReceiver>(context, events);

    // Takes the emoji data as a local object rather than through a lookup, so it shares the
    // instance bound above.
    auto activation = std::make_shared<BoardDigitCounterActivation>(BoardDigitCounterActivation::Services{
        FindService<Economy::IExtendedParamsProvider>(), emojiData, FindService<Data::UserProfileManager>(),
        FindService<Utils::ITimeProvider>()});
    BindService<IBoardDigitCounterActivation>(context, activation);
    // Made now, before the game scene subscribes its own handlers, so its
    // Match handler counts first.
    auto counter = std::make_shared<BoardDigitCounter>(BoardDigitCounter::Services{
        FindService<Data::GameModelManager>(), emojiData, activation, FindService<Gameplay::IGameEvents>(),
        FindService<Gameplay::ISignalsToViewReceiver>()});
    BindService<IBoardDigitCounter>(context, counter);
    // Made before the panel controller, which takes it as a service next to the counter and the
    // activation.
    auto onboarding =
        std::make_shared<DigitCountingDataManager>(FindService<DataSave::DataProvider<std::string>>());
    BindService<DigitCountingDataManager>(context, onboarding);
    BindService<DigitsPanelController>(
        context, std::make_shared<DigitsPanelController>(DigitsPanelController::Services{
                     Analytics(), onboarding, counter, activation, FindService<Gameplay::IGameEvents>()}));
}

std::shared_ptr<IEmojiPopupController> MakeController() {
    // The emoji data doubles as the sign that Bind has run; the other lookups below are passed on
    // without a check.
    const auto data = FindService<IEmojiDataProvider>();
    if (!data) {
        return nullptr;
    }
    std::shared_ptr<const Economy::IExtraChallengeController> extraChallenge =
        FindService<Economy::IExtraChallengeController>();
    if (!extraChallenge) {
        extraChallenge = std::make_shared<Economy::NoExtraChallenge>();
    }
    return std::make_shared<EmojiPopupController>(EmojiPopupController::Services{
        FindService<Gameplay::ISignalsToViewSender>(), FindService<IEmojiPopupEventsCaller>(), data,
        FindService<Data::HighScoresFacade>(), FindService<Data::GameModelManager>(), extraChallenge,
        FindService<IBoardDigitCounter>(), Analytics(),
        FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>()});
}

} // namespace Corvane::Tallyrun::GameUi::EmojiSetup
