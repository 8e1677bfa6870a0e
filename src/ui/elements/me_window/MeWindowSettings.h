#pragma once

#include "engine/TemplateReference.h"
#include "ui/elements/TabBarButtonType.h"
#include "ui/elements/me_window/IMeWindowAppStateSender.h"
#include "ui/elements/me_window/MeWindowLayoutSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::UiElements {

// What the Me window is opened with. The sender must outlive the window's
// use of these settings.
struct MeWindowSettings {
    MeWindowSettings(std::shared_ptr<IMeWindowAppStateSender> appStateSender,
                     Engine::TemplateReference tabBarTemplate, Engine::TemplateReference toastTemplate,
                     std::vector<TabBarButtonType> tabBarButtons, bool shouldReopenContent,
                     MeWindowLayoutSettings layoutSettings,
                     std::optional<std::string> screenId = std::nullopt)
        : AppStateSender(std::move(appStateSender)), TabBarTemplate(std::move(tabBarTemplate)),
          ToastTemplate(std::move(toastTemplate)), TabBarButtons(std::move(tabBarButtons)),
          ShouldReopenContent(shouldReopenContent), LayoutSettings(layoutSettings),
          ScreenId(std::move(screenId)) {}

    std::shared_ptr<IMeWindowAppStateSender> AppStateSender;
    Engine::TemplateReference TabBarTemplate;
    Engine::TemplateReference ToastTemplate;
    std::vector<TabBarButtonType> TabBarButtons;
    // A page open when the window was hidden opens again at the next show.
    bool ShouldReopenContent = false;
    MeWindowLayoutSettings LayoutSettings;
    std::optional<std::string> ScreenId;
};

} // namespace Corvane::UiElements
