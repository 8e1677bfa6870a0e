#pragma once

#include "avatars/core/IAvatarsAdapter.h"

#include <memory>
#include <string>

namespace Corvane::Platform {
class IVaneUtils;
}

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

// The game's side of the avatars module, in the active scene's windows
// manager. A toast shows on the top screen's toast page (the win screen
// has one); on a screen without one it shows nothing.
class AvatarsAdapter final : public Corvane::Avatars::IAvatarsAdapter {
public:
    // The main menu's black fade to the reward screen, both halves.
    static constexpr float RewardScreenTransitionDuration = 0.6f;

    // `utils` may be null (no status bar then).
    explicit AvatarsAdapter(std::shared_ptr<Platform::IVaneUtils> utils);

    // The button sound for any placement.
    void SoundRequest(Corvane::Avatars::AvatarsSoundPlacements placement) override;
    bool OpenRewardScreen(const Corvane::Avatars::AvatarsRewardScreenData& data) override;
    void ShowToast(const std::string& title, const std::string& description) override;
    void ReturnToWinScreen() override;
    void ReturnToMainScreen() override;
    void OpenAvatarsScreen() override;
    void SetStatusBarState(Core::StatusBarStyle style) override;

private:
    std::shared_ptr<Platform::IVaneUtils> _utils;
};

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
