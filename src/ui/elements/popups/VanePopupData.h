#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvane::UiElements {

struct VanePopupButtonData {
    std::string ButtonTextKey;
    std::function<void()> ButtonClick;
};

// What opens the kit's message popup: keys of its title, text and button
// labels, one or two buttons with their actions, the sorting of its canvas
// and the back key's action. The back action defaults to button 1's; one
// given explicitly replaces it even when empty (the manager's own back runs
// then).
struct VanePopupData {
    // A popup needs its first button: none throws ArgumentNullException
    // "button1Data".
    VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                  std::optional<VanePopupButtonData> button1Data,
                  std::optional<VanePopupButtonData> button2Data);
    VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                  std::optional<VanePopupButtonData> button1Data,
                  std::optional<VanePopupButtonData> button2Data, bool overrideSorting, int sortingOrder);
    VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                  std::optional<VanePopupButtonData> button1Data,
                  std::optional<VanePopupButtonData> button2Data, std::function<void()> backButtonClick);
    VanePopupData(std::string titleKey, std::string textKey, std::string screenId,
                  std::optional<VanePopupButtonData> button1Data,
                  std::optional<VanePopupButtonData> button2Data, bool overrideSorting, int sortingOrder,
                  std::function<void()> backButtonClick);

    std::string TitleKey;
    std::string TextKey;
    std::string ScreenId;
    VanePopupButtonData Button1Data;
    std::optional<VanePopupButtonData> Button2Data;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    std::function<void()> BackButtonClick;
};

// What opens a loading screen. Back (button or key) runs OnBackButtonClick
// and, when NeedBackInvokeOnBackButtonClick, also closes the screen;
// OnClose runs after every hide.
struct VaneLoadingScreenData {
    VaneLoadingScreenData(std::function<void()> onBackButtonClick, std::function<void()> onClose)
        : OnBackButtonClick(std::move(onBackButtonClick)), OnClose(std::move(onClose)) {}
    VaneLoadingScreenData(std::function<void()> onBackButtonClick, std::function<void()> onClose,
                          bool overrideSorting, int sortingOrder)
        : OnBackButtonClick(std::move(onBackButtonClick)), OnClose(std::move(onClose)),
          OverrideSorting(overrideSorting), SortingOrder(sortingOrder) {}
    VaneLoadingScreenData(std::function<void()> onBackButtonClick, std::function<void()> onClose,
                          bool overrideSorting, int sortingOrder, std::string screenId,
                          bool needBackInvokeOnBackButtonClick)
        : OnBackButtonClick(std::move(onBackButtonClick)), OnClose(std::move(onClose)),
          ScreenId(std::move(screenId)), OverrideSorting(overrideSorting), SortingOrder(sortingOrder),
          NeedBackInvokeOnBackButtonClick(needBackInvokeOnBackButtonClick) {}

    std::function<void()> OnBackButtonClick;
    std::function<void()> OnClose;
    std::string ScreenId = "vane_loading_screen";
    bool OverrideSorting = false;
    int SortingOrder = 0;
    bool NeedBackInvokeOnBackButtonClick = true;
};

} // namespace Corvane::UiElements
