#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The module's windows as its events call them: the banner, the pending
// popup, the event and start screens and what a termination closes. The
// module's UI sub-controller implements it; openings answer true only when
// something opened. Main thread.
class ICrocoWindows {
public:
    virtual ~ICrocoWindows() = default;
    virtual void ShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                            const std::string& bannerView) = 0;
    virtual void HideBanner(std::uint32_t eventId) = 0;
    // A popup the event waits to show (welcome, reward, loss), when one may.
    virtual bool RequestShowPopup(std::uint32_t eventId) = 0;
    virtual bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) = 0;
    // The retry's popup.
    virtual bool OpenPausePopup(std::uint32_t eventId, const std::string& placement) = 0;
    virtual void OpenStartScreen() = 0;
    virtual void CloseFinishPopup(std::uint32_t eventId) = 0;
    virtual void ClosePausePopup(std::uint32_t eventId) = 0;
    virtual void CloseEventScreen(std::uint32_t eventId) = 0;
    virtual void RemoveWidget(std::uint32_t eventId) = 0;
};

// No windows (a controller run without the game's screens): nothing opens
// and nothing closes.
class CrocoNoWindows final : public ICrocoWindows {
public:
    void ShowBanner(std::uint32_t, std::uint32_t, const std::string&) override {}
    void HideBanner(std::uint32_t) override {}
    bool RequestShowPopup(std::uint32_t) override { return false; }
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }
    bool OpenPausePopup(std::uint32_t, const std::string&) override { return false; }
    void OpenStartScreen() override {}
    void CloseFinishPopup(std::uint32_t) override {}
    void ClosePausePopup(std::uint32_t) override {}
    void CloseEventScreen(std::uint32_t) override {}
    void RemoveWidget(std::uint32_t) override {}
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
