#pragma once

#include "engine/Object.h"
#include "menus/me/MePageServices.h"
#include "ui/windows/AbstractWindowContent.h"

#include <memory>

namespace Corvane::Tallyrun::UI {
class VaneToggle;
}

namespace Corvane::Tallyrun::ModulesImplementation {

// The Settings entry's page: the sound, vibration and auto-lock switches.
// Sound off adds the mute reason "settings" for sounds and music; sound on
// removes it only while sounds are muted. Each switch stores the profile's
// value and reports the option changed.
class MeSettingsWindowContent final : public VaneUI::AbstractWindowContent {
public:
    static constexpr const char* SoundMuteReason = "settings";

    static void DescribeCopy(Engine::CopyDescription<MeSettingsWindowContent>& d);

    Engine::Handle<Engine::GameObject> SoundRow;
    Engine::Handle<Engine::GameObject> VibrationRow;
    Engine::Handle<Engine::GameObject> AutoLockRow;
    Engine::Handle<UI::VaneToggle> SoundToggle;
    Engine::Handle<UI::VaneToggle> VibrationToggle;
    Engine::Handle<UI::VaneToggle> AutoLockToggle;

    // `data` holds a shared_ptr<MePageServices>; anything else leaves the
    // switches unbound.
    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override {}
    void OnOrientationChanged() override {}

    void OnSoundToggle(bool isOn);
    void OnVibrationToggle(bool isOn);
    void OnAutoLockToggle(bool isOn);

private:
    std::shared_ptr<MePageServices> _services;
};

} // namespace Corvane::Tallyrun::ModulesImplementation
