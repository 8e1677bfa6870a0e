#pragma once

#include "session/api/IEmojiPopupController.h"

#include <memory>

namespace Corvane::Platform {
class IGameAnalyticsSender;
class IGameErrorsAndExceptionsAnalyticsSender;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Data {
class HighScoresFacade;
class IGameModelManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class IExtraChallengeController;
}
namespace Corvane::Tallyrun::Gameplay {
class ISignalsToViewSender;
}
namespace Corvane::Tallyrun::Gameplay::CountingDigits {
class IBoardDigitCounter;
}

namespace Corvane::Tallyrun::GameUi {

class IEmojiDataProvider;
class IEmojiPopupEventsCaller;

// Chooses the one emoji popup a match or an add earns and asks the popup
// container for it through the view signal ShowEmojiPopup. One per running
// game; main thread only.
class EmojiPopupController final : public IEmojiPopupController {
public:
    static constexpr int DiagonalMatchMinSize = 7;
    static constexpr int DirectMatchMinSize = 7;
    static constexpr double _ShowEmojiAsyncTimeout = 2.0;

    struct Services {
        std::shared_ptr<Gameplay::ISignalsToViewSender> Sender;
        std::shared_ptr<IEmojiPopupEventsCaller> EmojiPopupEventsCaller;
        std::shared_ptr<IEmojiDataProvider> EmojiDataProvider;
        std::shared_ptr<Data::HighScoresFacade> HighScoresFacade;
        std::shared_ptr<const Data::IGameModelManager> GameModelManager;
        std::shared_ptr<const Economy::IExtraChallengeController> ExtraChallengeController;
        std::shared_ptr<const Gameplay::CountingDigits::IBoardDigitCounter> BoardDigitCounter;
        std::shared_ptr<Platform::IGameAnalyticsSender> AnalyticsSender;
        // Optional: without one, handled errors go unreported.
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    };

    // Every service is required (ArgumentNullException naming its field,
    // "_extraChallengeController" for the extra challenge).
    explicit EmojiPopupController(Services services);

    // The choice, in order: the bet's goal, the field clear, the last of a
    // digit, a passed best score (default game only), a row clear, then the
    // match's own shape. A failure inside is reported and earns none.
    std::optional<std::function<Core::Tasks::Task<>()>>
    RunOnMatchEmoji(const Gameplay::MatchInfo& matchInfo, std::optional<EmojiMatchScores> scores,
                    const std::function<bool()>& isGameFinished, bool isMatchPlacement) override;
    Core::Tasks::Task<> RunOnAddEmoji() override;
    void ForceShowEmojiPopup(EmojiPopupKind kind, bool markShown,
                             std::optional<std::string> message) override;

private:
    std::optional<Core::Tasks::Task<>> Choose(const Gameplay::MatchInfo& matchInfo,
                                              const EmojiMatchScores& scores);
    // Sends the request and ends when the container calls back or 2 s have
    // passed, whichever comes first.
    Core::Tasks::Task<> ForceShowEmojiPopupAsync(EmojiPopupKind kind, bool writeShown, std::string message);
    void Report(const std::string& message) const;

    Services _services;
};

} // namespace Corvane::Tallyrun::GameUi
