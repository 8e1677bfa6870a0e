#pragma once

#include "base/Subscription.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::VaneUI {
class IWindowController;
}

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;
class SubControllerUi;

// The book's popups through the framework's common windows. For now the
// promo, in its default form (with or without its close button); the
// rewards, finish, tutorial and avatar popups come with their contents.
// Main thread.
class SubControllerUiPopups {
public:
    // `ui` owns this.
    explicit SubControllerUiPopups(SubControllerUi& ui) : _ui(ui) {}

    // At most one popup per call: the promo of the first running book whose
    // packages are on disk and that has shown neither its promo nor its
    // screen. False while an event popup or the book screen is on top.
    bool TryShowPopup(std::function<void()> onPopupClosed);
    bool OpenPromoPopup(BookStoryEvent& event, const std::string& placement, std::function<void()> onOpen,
                        std::function<void()> onClosed, bool animated);
    // Closes the book's event popups from the top, stopping at the first other window.
    void ClosePopups();
    static bool IsEventPopup(const VaneUI::IWindowController* window);

private:
    bool IsEventPopupOrScreenOnTop() const;
    bool TryShowPromo(std::function<void()> onPopupClosed);

    SubControllerUi& _ui;
    // The event of the open promo, which closes the popup when it ends.
    Base::Subscription _promoEventState;
};

} // namespace Corvane::Tallyrun::Events::BookStory
