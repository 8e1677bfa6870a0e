#pragma once

#include "platform/rateus/IRateUsUiAdapter.h"
#include "platform/ui/rateus/RateUsFilteredWindowView.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Platform {

// The star-rating window ("rate_us_filtered"), opened as a popup by the
// host's adapter; each of its buttons reports the choice and goes back one
// window. Five stars marks the player as rated before the native review
// dialog opens. The back key does nothing while it is open.
class RateUsFilteredWindowController final
    : public VaneUI::AbstractWindowController<RateUsFilteredWindowView>,
      public VaneUI::IOpen<RateUsWindowSettings> {
public:
    static constexpr const char* ClickSound = "rate_us_click";

    std::string ScreenId() const override { return "rate_us_filtered"; }
    void Open(const RateUsWindowSettings& value) override;
    void SetSounds(std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds) {
        _sounds = std::move(sounds);
    }

    void OnYes();
    void OnNo();
    void OnClose();

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;

private:
    // Starts the texts (once each), so that their preferred sizes are known.
    void UpdateLocalization();
    void Answer(RateUsAnalytics::PopupAction action);

    RateUsWindowSettings _settings;
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> _sounds;
};

} // namespace Corvane::Platform
