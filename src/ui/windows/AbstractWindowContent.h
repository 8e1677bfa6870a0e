#pragma once

#include "engine/Behaviour.h"

#include <any>

namespace Corvane::VaneUI {

// A content page that a window creates inside itself. The window calls
// OnInit(data) once right after creating it, with the page's own settings;
// ShowLogic when the page is shown and OnSubscribe while its window is live;
// OnUnsubscribe and HideLogic when it is hidden; before destroying it
// HideLogic, OnUnsubscribe and OnUnload in that order; OnOrientationChanged
// after the screen turned.
class AbstractWindowContent : public Engine::Behaviour {
public:
    virtual void OnInit(const std::any& data) = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void ShowLogic() = 0;
    virtual void HideLogic() = 0;
    virtual void OnUnload() = 0;
    virtual void OnOrientationChanged() = 0;
};

// Ends a page as the window that made it does before destroying it:
// HideLogic, OnUnsubscribe and OnUnload, in that order, then destroys the
// page's object.
void DestroyContent(AbstractWindowContent& page);

} // namespace Corvane::VaneUI
