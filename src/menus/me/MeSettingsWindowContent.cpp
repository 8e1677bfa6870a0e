/*
 * Connects the three switches of the settings page to the functions in MePageServices. OnInit
 * takes the services and shows the stored values, OnSubscribe routes each switch to its handler,
 * and the handler stores the new value before it reports it. Without services the handlers do
 * nothing.
 */
#include "menus/me/MeSettingsWindowContent.h"

#include "engine/GameObject.h"
#include "session/api/l10n/IPlaybackMuteReasons.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "ui/helpers/VaneToggle.h"

namespace Corvane::Tallyrun::ModulesImplementation {

namespace {

// An empty getter counts as false, so a value nobody supplies shows its switch as off, and an
// unknown haptic support hides the vibration row.
bool Read(const std::function<bool()>& getter) {
    return getter && getter();
}

} // namespace

// Names all the row and toggle handles of the class, so a new handle field needs a line here as
// well. The services are left out; OnInit supplies them.
void MeSettingsWindowContent::DescribeCopy(Engine::CopyDescription<MeSettingsWindowContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&MeSettingsWindowContent::SoundRow)
        .Reference(&MeSettingsWindowContent::VibrationRow)
        .Reference(&MeSettingsWindowContent::AutoLockRow)
        .Reference(&MeSettingsWindowContent::SoundToggle)
        .Reference(&MeSettingsWindowContent::VibrationToggle)
        .Reference(&MeSettingsWindowContent::AutoLockToggle);
}

void MeSettingsWindowContent::OnInit(const std::any& data) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: a plain MePageServices, not held by a shared_ptr, is not taken, and _services
    // stays as it was.
    if (const auto* services = std::any_cast<std::shared_ptr<MePageServices>>(&data))
        _services = *services;
    if (!_services)
        return;
    if (SoundToggle)
        SoundToggle->SetStartValue(Read(_services->IsSound));
    if (VibrationToggle)
        VibrationToggle->SetStartValue(Read(_services->IsVibration));
    if (AutoLockToggle)
        AutoLockToggle->SetStartValue(Read(_services->IsAutoLock));
    if (VibrationRow)
        VibrationRow->SetActive(Read(_services->IsHapticSupported));
}

void MeSettingsWindowContent::OnSubscribe() {
    // The callbacks hold a bare `this`, so OnUnsubscribe has to run before this object goes away.
    if (SoundToggle)
        SoundToggle->Subscribe([this](bool isOn) { OnSoundToggle(isOn); });
    if (VibrationToggle)
        VibrationToggle->Subscribe([this](bool isOn) { OnVibrationToggle(isOn); });
    if (AutoLockToggle)
        AutoLockToggle->Subscribe([this](bool isOn) { OnAutoLockToggle(isOn); });
}

void MeSettingsWindowContent::OnUnsubscribe() {
    if (SoundToggle)
        SoundToggle->Unsubscribe();
    if (VibrationToggle)
        VibrationToggle->Unsubscribe();
    if (AutoLockToggle)
        AutoLockToggle->Unsubscribe();
}

void MeSettingsWindowContent::ShowLogic() {
    gameObject()->SetActive(true);
}

void MeSettingsWindowContent::HideLogic() {
    gameObject()->SetActive(false);
}

void MeSettingsWindowContent::OnSoundToggle(bool isOn) {
    if (!_services)
        return;
    if (_services->SetSound)
        _services->SetSound(isOn);
    if (_services->Analytics)
        _services->Analytics->SendSettingsOptionChanged(Platform::SettingsOption::sound, isOn);
    // Without mute reasons the change has still been stored and reported by now; only the muting
    // is left out.
    Localization::IPlaybackMuteReasons* reasons = _services->MuteReasons.get();
    if (!reasons)
        return;
    if (!isOn) {
        reasons->AddSoundMuteReason(SoundMuteReason);
        reasons->AddMusicMuteReason(SoundMuteReason);
    } else if (Read(_services->IsSoundMuted)) {
        reasons->RemoveSoundMuteReason(SoundMuteReason);
        reasons->RemoveMusicMuteReason(SoundMuteReason);
    }
}

// The value goes to two places, the stored option and the haptics themselves. Haptic support is
// not checked here; OnInit hides the row instead.
void MeSettingsWindowContent::OnVibrationToggle(bool isOn) {
    if (!_services)
        return;
    if (_services->SetVibration)
        _services->SetVibration(isOn);
    if (_services->SetHapticEnabled)
        _services->SetHapticEnabled(isOn);
    if (_services->Analytics) {
        _services->Analytics->SendSettingsOptionChanged(Platform::SettingsOption::vibration, isOn);
    }
}

// Only stores and reports; nothing here touches the device's lock directly.
void MeSettingsWindowContent::OnAutoLockToggle(bool isOn) {
    if (!_services)
        return;
    if (_services->SetAutoLock)
        _services->SetAutoLock(isOn);
    if (_services->Analytics) {
        _services->Analytics->SendSettingsOptionChanged(Platform::SettingsOption::autolock, isOn);
    }
}

} // namespace Corvane::Tallyrun::ModulesImplementation
