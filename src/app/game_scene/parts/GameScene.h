/*
 * Declares the object that holds a running game scene together: the services its parts filled in
 * and the calls the scene controller makes on them. The controller works through IGameSceneParts,
 * while the parts' own files define the methods and share state through Services and the private
 * members. Calls that come in pairs, such as creating and disposing the pairs overlay or wiring
 * and unwiring the bonus, bracket the life of what they set up.
 */
#pragma once

#include "app/game_scene/IGameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

namespace Corvane::Avatars {
class AvatarsWidget;
}
namespace Corvane::VaneUI::Wallet {
class VaneWalletsWidgetController;
}
namespace Corvane::Tallyrun::Coins {
class CoinsBoxWidget;
}

namespace Corvane::Tallyrun::GameUi {

// Declared only by name to keep this header light. A file that uses the members or values of these
// types must include their headers itself.
class GameWindowView;
class HighScoresWidget;
class HintLineUIView;
class PairsView;
class TutorialController;
class WinScreenSettings;
struct WidgetsForWinScreenDto;
struct WidgetsForWinScreenLegacyDto;

// Everything the game scene made, and the parts the scene controller calls.
// Each group of calls is defined in the file of the part it belongs to.
class GameScene final : public IGameSceneParts {
public:
    explicit GameScene(GameSceneServices services);
    // Defined in GameScene.cpp, because destroying the unique_ptr members needs their complete
    // types.
    ~GameScene() override;
    // With copying deleted no move is generated either, so a scene stays the one owner of its
    // tutorial and overlay.
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Declared before the private members and so destroyed after them: the services are still
    // there while the tutorial and the overlay go. A service may be null, and the methods test
    // those they can do without.
    GameSceneServices Services;

    // BoardPart.cpp.
    void InitBoardView(Engine::GameObject* root) override;
    void DestroyBoardView() override;
    Engine::GameObject* BoardViewRoot() const override;
    std::shared_ptr<IBoardTouchTargets> BoardTouchTargets() override;
    std::shared_ptr<IGameSceneInputs>
    MakeInputs(bool draggingSelect, const std::shared_ptr<Gameplay::BoardAllowance>& allowance,
               const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) override;
    void InitializeHintLines() override;
    void HintLinesOnOrientationChanged() override;
    void RelayoutBoard() override;
    void UnsubscribeHintLines() override;

    // TutorialPart.cpp.
    void InitializeTutorial(const std::shared_ptr<Gameplay::GameController>& game,
                            const std::shared_ptr<Gameplay::BoardAllowance>& allowance) override;
    void DisposeTutorial() override;
    void OpenTutorialWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) override;
    void OpenTutorialWinScreen(WinScreenRequest request) override;

    // GameWindowPart.cpp.
    void OpenGameWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay,
                        const std::shared_ptr<Gameplay::GameUiLocker>& locker) override;
    bool IsGameWindow(const VaneUI::WindowControllerPtr& window) const override;
    void UpdateMultiplier() override;
    Engine::Transform* RuntimeDebugMenuContainer() const override;
    void DebugMenuPlaced() override;
    std::function<void(std::int32_t)> UpdateScoreText() const override;
    Engine::GameObject* EmojiPopups() const override;
    Engine::GameObject* DigitsStrip() const override;
    // The game window's view while it is on top, else null.
    GameWindowView* OpenGameWindowView() const;

    // DebugMenuPart.cpp.
    void CreatePairsOverlay() override;
    // Can be called with no overlay present.
    void DisposePairsOverlay() override;

    // ChooseBonusPart.cpp.
    void WireChooseBonus(const std::shared_ptr<Gameplay::GameController>& game) override;
    void UnwireChooseBonus() override;

    // WinScreenPart.cpp.
    void OpenWinScreen(WinScreenRequest request) override;
    // DailyChallengeResultPart.cpp.
    bool OpenDailyResultScreen(WinScreenRequest request) override;
    WinScreenSettings MakeWinScreenSettings(const WinScreenRequest& request);

private:
    // Turn the chosen cards into entries for a result screen. OpenDailyResultScreen uses both, so
    // the daily screens get their cards from the same source as the win screen.
    std::vector<WidgetsForWinScreenLegacyDto> LegacyCards(const std::vector<WinScreenCard>& cards);
    std::vector<WidgetsForWinScreenDto> Cards(const std::vector<WinScreenCard>& cards);

    std::shared_ptr<IGameSceneInputs> _inputs;
    std::shared_ptr<Engine::Object> _gridTexture;
    // The four card pointers own nothing: they start null, and destroying the scene leaves the
    // cards alone.
    HighScoresWidget* _highScoresCard = nullptr;
    Coins::CoinsBoxWidget* _coinsBoxCard = nullptr;
    Corvane::Avatars::AvatarsWidget* _avatarsCard = nullptr;
    VaneUI::Wallet::VaneWalletsWidgetController* _walletCard = nullptr;
    std::unique_ptr<TutorialController> _tutorial;
    // Null while there is no overlay, which is how CreatePairsOverlay knows that it may make one.
    std::unique_ptr<PairsView> _pairs;
    // A handle: the scene's objects may go before its parts.
    Engine::Handle<HintLineUIView> _hintLines;
};

} // namespace Corvane::Tallyrun::GameUi
