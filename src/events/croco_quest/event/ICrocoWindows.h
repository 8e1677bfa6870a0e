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

// Until the module's screens exist: each call logs one line and nothing opens.
class CrocoLoggingWindows final : public ICrocoWindows {
public:
    void ShowBanner(std::uint32_t eventId, std::uint32_t, const std::string&) override {
        Note("show banner", eventId);
    }
    void HideBanner(std::uint32_t eventId) override { Note("hide banner", eventId); }
    bool RequestShowPopup(std::uint32_t eventId) override {
        Note("popup", eventId);
        return false;
    }
    bool OpenEventScreen(std::uint32_t eventId, const std::string&) override {
        Note("event screen", eventId);
        return false;
    }
    bool OpenPausePopup(std::uint32_t eventId, const std::string&) override {
        Note("pause popup", eventId);
        return false;
    }
    void OpenStartScreen() override { Note("start screen", 0); }
    void CloseFinishPopup(std::uint32_t eventId) override { Note("close finish popup", eventId); }
    void ClosePausePopup(std::uint32_t eventId) override { Note("close pause popup", eventId); }
    void CloseEventScreen(std::uint32_t eventId) override { Note("close event screen", eventId); }
    void RemoveWidget(std::uint32_t eventId) override { Note("remove widget", eventId); }

private:
    static void Note(const char* what, std::uint32_t eventId);
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
