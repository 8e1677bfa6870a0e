#pragma once

#include "platform/rateus/IRateUsUiAdapter.h"
#include "platform/ui/rateus/RateUsWindowView.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Platform {

// The simple rate-us window ("rate_us"), opened as a popup by the host's
// adapter with the prompt's settings and closed by it after yes or no. The
// back key does nothing while it is open.
class RateUsWindowController final : public VaneUI::AbstractWindowController<RateUsWindowView>,
                                     public VaneUI::IOpen<RateUsWindowSettings> {
public:
    static constexpr const char* ClickSound = "rate_us_click";

    std::string ScreenId() const override { return "rate_us"; }
    void Open(const RateUsWindowSettings& value) override;
    // Where the click sound plays; none plays it nowhere.
    void SetSounds(std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds) {
        _sounds = std::move(sounds);
    }

    void OnYes();
    void OnNo();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // Runs the prompt's action, then the click: the action may close this
    // window, so what the click needs is copied first.
    void Answer(std::function<void(RateUsAnalytics::Placement)> RateUsWindowSettings::*action);

    RateUsWindowSettings _settings;
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> _sounds;
};

} // namespace Corvane::Platform
