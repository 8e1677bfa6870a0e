#pragma once

#include "app/screens/ActionSheetSettings.h"
#include "app/screens/ActionSheetWindowView.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/WindowControllerBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun {

// The continue-or-restart choice ("select_continue_sheet"), opened as a
// popup. It only reports the choice: each button plays the click sound,
// closes the sheet when it is on top, then runs the settings' callback, so
// a callback may open another window.
class ActionSheetWindowController final : public VaneUI::AbstractWindowController<ActionSheetWindowView>,
                                          public VaneUI::IOpen<ActionSheetSettings> {
public:
    static constexpr const char* _DefaultStartButtonText = "dc_banner_continue";

    // Opens the sheet over the top window: on tablets it points at
    // `playButton`, on phones it slides up. The key labels the start button.
    static std::shared_ptr<ActionSheetWindowController>
    Open(VaneUI::IWindowsManager& manager, Engine::RectTransform* playButton, std::function<void()> startGame,
         std::function<void()> restartGame, std::optional<std::string> newGameLocalizationKey = std::nullopt);

    std::string ScreenId() const override { return "select_continue_sheet"; }
    void Open(const ActionSheetSettings& settings) override;
    const ActionSheetSettings& Settings() const { return _settings; }

    void OnContinue();
    void OnRestart();
    void OnCancel();
    // Closes the sheet when it is on top; no callback runs.
    void Close();

protected:
    void OnSubscribe() override;

private:
    void Choose(const std::function<void()>& callback);

    ActionSheetSettings _settings;
};

} // namespace Corvane::Tallyrun
