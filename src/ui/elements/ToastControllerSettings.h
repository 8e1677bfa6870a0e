#pragma once

#include "engine/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::UiElements {

// What a toast shows: its texts as shown (already localised) and, when
// OverrideColors, the colours it recolours itself with.
struct ToastControllerSettings {
    std::string TitleText;
    std::string DescriptionText;
    Engine::Color BackgroundColor{0, 0, 0, 0};
    Engine::Color BackgroundIconColor{0, 0, 0, 0};
    Engine::Color IconOfflineColor{0, 0, 0, 0};
    Engine::Color TitleColor{0, 0, 0, 0};
    Engine::Color DescriptionColor{0, 0, 0, 0};
    Engine::Color CloseButtonBackgroundColor{0, 0, 0, 0};
    Engine::Color CloseButtonCrossIconColor{0, 0, 0, 0};
    std::function<void()> OnClickEvent;
    bool OverrideColors = false;
    // The type icon's picture (no network, weak network); null keeps the
    // one the card shows.
    std::shared_ptr<Engine::Sprite> Icon;

    ToastControllerSettings() = default;
    // Sets OverrideColors.
    ToastControllerSettings(std::string title, std::string description, std::function<void()> onClick,
                            Engine::Color background, Engine::Color iconBackground, Engine::Color iconOffline,
                            Engine::Color titleColor, Engine::Color descriptionColor,
                            Engine::Color closeBackground, Engine::Color closeCross);
    // With `overrideColors` the colours are read from the current theme's
    // toast keys now (transparent black for a key the theme lacks); without
    // it the template's colours stay.
    ToastControllerSettings(std::string title, std::string description, std::function<void()> onClick,
                            bool overrideColors);
};

} // namespace Corvane::UiElements
