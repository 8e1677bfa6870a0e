#pragma once

#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"

#include <cstdint>
#include <memory>

// The gallery's sample event and its own looks, as its package would ship
// them; what they leave out comes from the framework's (the app theme's
// "Events.Core"). Its type is its own, no module's: a page shows the
// framework's parts, never a module's rules. Its keys keep the names the
// pages and their tests were drawn with.
namespace Corvane::Tallyrun::Events::Core::Gallery::SampleEvent {

inline constexpr std::uint32_t Type = 900;
inline constexpr std::uint32_t Id = 42;

inline std::shared_ptr<CommonEventThemesProviderSimpleScriptableStrings> Themes() {
    return EventThemesJson::ReadSimple({}, R"({"Themes": [
    {"Key": "Light", "IsDefault": true, "Setting": {"Setting": "um_events_111_42", "Colors": {
        "um_events_111_42_page": "#F4F1EA", "um_events_111_42_header": "#2F80ED", "um_events_111_42_header_text": "#FFFFFF",
        "um_events_111_42_contact": "#EB5757", "um_events_111_42_button": "#27AE60", "um_events_111_42_button_pressed": "#1E8449",
        "um_events_111_42_card": "#FFFFFF", "um_events_111_42_ink": "#1E2433"}}},
    {"Key": "Dark", "Setting": {"Setting": "um_events_111_42", "Colors": {
        "um_events_111_42_page": "#151922", "um_events_111_42_header": "#1F2430", "um_events_111_42_header_text": "#F2F3F7",
        "um_events_111_42_contact": "#E06464", "um_events_111_42_button": "#3CC47A", "um_events_111_42_button_pressed": "#2A8C57",
        "um_events_111_42_card": "#1F2430", "um_events_111_42_ink": "#F2F3F7"}}}]})",
                                       "the sample event");
}

} // namespace Corvane::Tallyrun::Events::Core::Gallery::SampleEvent
