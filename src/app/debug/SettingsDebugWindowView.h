#pragma once

#include "app/debug/SettingsDebugContent.h"
#include "engine/Object.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"

namespace Corvane::Tallyrun {

// The settings debug page as a window of its own under a header with a back
// button (template "SettingsDebugWindow"); the settings window opens it in
// developer runs only.
class SettingsDebugWindowView final : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "SettingsDebugWindow";

    static void DescribeCopy(Engine::CopyDescription<SettingsDebugWindowView>& d);

    Engine::Handle<UI::VaneButton> BackButton;
    Engine::Handle<SettingsDebugContent> Content;

protected:
    // The back button's listeners and the page's controls go.
    void OnUnsubscribe() override;
};

} // namespace Corvane::Tallyrun
