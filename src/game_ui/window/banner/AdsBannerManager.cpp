/*
 * Switches between two banner spaces and passes on the height of the one in use. Enabling
 * subscribes first, then picks the space, then asks for a height: the regular space answers later
 * through its helper's event, while the adaptive one is measured and published at once. Both paths
 * end in Publish, which stores the value before raising the event, so a listener that reads
 * Height() gets the new one.
 */
#include "game_ui/window/banner/AdsBannerManager.h"

#include "base/NullObject.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "game_ui/window/banner/BannerHeightHelper.h"

namespace Corvane::Tallyrun::GameUi {

void AdsBannerManager::DescribeCopy(Engine::CopyDescription<AdsBannerManager>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AdsBannerManager::_adaptiveObject)
        .Reference(&AdsBannerManager::_regularObject)
        .Reference(&AdsBannerManager::_regularHandler)
        .Reference(&AdsBannerManager::_bg)
        .Field(&AdsBannerManager::_services);
}

void AdsBannerManager::SetSpaces(Engine::GameObject* adaptive, Engine::GameObject* regular,
                                 BannerHeightHelper* regularHandler, Engine::Graphic* background) {
    _adaptiveObject = adaptive;
    _regularObject = regular;
    _regularHandler = regularHandler;
    _bg = background;
}

AdsBannerManager::Services AdsBannerManager::WithDefaults(Services services) {
    // Filling the empty members here lets the other methods call them without a check; calling an
    // empty std::function would throw std::bad_function_call.
    Base::DefaultTo(services.SubscribeOrientationChanged,
                    [](std::function<void()>) { return Base::Subscription(); });
    Base::DefaultTo(services.UseAdaptiveUi, [] { return false; });
    Base::DefaultTo(services.GameType, [] { return Gameplay::GameType::Default; });
    return services;
}

void AdsBannerManager::SetServices(Services services) {
    const bool enabled = isActiveAndEnabled();
    // The orientation subscription came from the old services, so it is dropped before they are
    // replaced and made again through the new ones. While disabled, the services are only stored
    // and the next enable uses them.
    if (enabled) {
        OnDisable();
    }
    _services = WithDefaults(std::move(services));
    if (enabled) {
        OnEnable();
    }
}

bool AdsBannerManager::UseAdaptiveBanner() const {
    // Tablets and landscape screens get the regular space whatever the flag says; the flag is
    // asked only on a phone in portrait.
    if (::Corvane::Utils::ScreenUtils::IsTablet() || ::Corvane::Utils::ScreenUtils::IsLandscape()) {
        return false;
    }
    return _services.UseAdaptiveUi();
}

void AdsBannerManager::UpdateVisibility() {
    const bool isOn = _services.GameType() != Gameplay::GameType::Tutorial;
    const bool adaptive = UseAdaptiveBanner();
    // Both spaces go off before one comes on, so the two are never left active together; in the
    // tutorial both stay off.
    if (_regularObject) {
        _regularObject->SetActive(false);
    }
    if (_adaptiveObject) {
        _adaptiveObject->SetActive(false);
    }
    if (isOn) {
        if (Engine::GameObject* chosen = adaptive ? _adaptiveObject : _regularObject) {
            chosen->SetActive(true);
        }
    }
    if (_bg) {
        _bg->SetEnabled(isOn);
    }
}

void AdsBannerManager::UpdateHeight() {
    // The helper finishes its work later, so nothing is published here for the regular space; its
    // event brings the height to Publish.
    if (_regularHandler && _regularHandler->isActiveAndEnabled()) {
        _regularHandler->UpdateHeight();
    } else if (_adaptiveObject && _adaptiveObject->activeInHierarchy()) {
        // The adverts module is given no rectangle here: it draws the banner
        // at the bottom itself, and the space only keeps the board clear.
        Publish(_adaptiveObject->rectTransform()->rect().height);
    }
}

Engine::RectTransform* AdsBannerManager::RegularSpace() const {
    return _regularHandler && _regularHandler->isActiveAndEnabled()
               ? _regularHandler->gameObject()->rectTransform()
               : nullptr;
}

void AdsBannerManager::Publish(float height) {
    _height = height;
    HeightUpdated.Invoke(height);
}

void AdsBannerManager::OnEnable() {
    // An orientation change only renews the height; it does not choose between the spaces again.
    _orientation = _services.SubscribeOrientationChanged([this] { UpdateHeight(); });
    if (_regularHandler) {
        _regularHeight = _regularHandler->HeightUpdated.Subscribe([this](float height) { Publish(height); });
    }
    // The choice must come before the height, because UpdateHeight looks at which space is active.
    UpdateVisibility();
    UpdateHeight();
}

void AdsBannerManager::OnDisable() {
    // Both handlers capture `this`, so they must not outlast the enabled state.
    _orientation.Reset();
    _regularHeight.Reset();
}

} // namespace Corvane::Tallyrun::GameUi
