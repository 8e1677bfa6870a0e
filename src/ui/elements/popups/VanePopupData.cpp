/*
 * Builds the data that opens a message popup, through four constructors that share one path. The
 * five-argument one checks the first button and sets the default back action; the others delegate
 * to it, directly or through the sorting overload, and then overwrite what their extra arguments
 * cover.
 */
#include "ui/elements/popups/VanePopupData.h"

#include "base/Exceptions.h"

namespace Corvane::UiElements {

namespace {
// Turns the optional button into a plain one. It runs inside the member initialisers, so a missing
// button throws before any VanePopupData exists.
VanePopupButtonData Required(std::optional<VanePopupButtonData> button1Data) {
    if (!button1Data)
        throw Base::ArgumentNullException("button1Data");
    return std::move(*button1Data);
}
} // namespace

// BackButtonClick copies from the member Button1Data, as the parameter has been moved from by
// then. Members initialise in declaration order, so Button1Data has to stay declared before
// BackButtonClick.
VanePopupData::VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                             std::optional<VanePopupButtonData> button1Data,
                             std::optional<VanePopupButtonData> button2Data)
    : TitleKey(std::move(titleKey)), TextKey(std::move(textKey)), ScreenId(std::move(screenId)),
      Button1Data(Required(std::move(button1Data))), Button2Data(std::move(button2Data)),
      BackButtonClick(Button1Data.ButtonClick) {}

VanePopupData::VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                             std::optional<VanePopupButtonData> button1Data,
                             std::optional<VanePopupButtonData> button2Data, bool overrideSorting,
                             int sortingOrder)
    : VanePopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1Data),
                    std::move(button2Data)) {
    OverrideSorting = overrideSorting;
    SortingOrder = sortingOrder;
}

VanePopupData::VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                             std::optional<VanePopupButtonData> button1Data,
                             std::optional<VanePopupButtonData> button2Data,
                             std::function<void()> backButtonClick)
    : VanePopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1Data),
                    std::move(button2Data)) {
    // Assigned after the delegated constructor has stored button 1's action, so the argument wins.
    // Passing nullptr leaves the back action empty instead of falling back to button 1.
    BackButtonClick = std::move(backButtonClick);
}

// Delegates to the sorting overload, which delegates to the first one, so the button check runs
// once and the back action is replaced last.
VanePopupData::VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                             std::optional<VanePopupButtonData> button1Data,
                             std::optional<VanePopupButtonData> button2Data, bool overrideSorting,
                             int sortingOrder, std::function<void()> backButtonClick)
    : VanePopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1Data),
                    std::move(button2Data), overrideSorting, sortingOrder) {
    BackButtonClick = std::move(backButtonClick);
}

} // namespace Corvane::UiElements
