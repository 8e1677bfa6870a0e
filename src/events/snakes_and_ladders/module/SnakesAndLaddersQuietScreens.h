#pragma once

#include "events/framework/contract/EventTypeProviders.h"

// The screen answers until the module's screens come: no title, no popup,
// no screen.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersQuietScreens final : public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;

    std::optional<std::string> GetEventTitle(std::uint32_t) override { return std::nullopt; }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    bool TryShowPopup(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
