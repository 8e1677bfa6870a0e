#pragma once

#include "base/EnumNames.h"
#include "base/Subscription.h"
#include "engine/Color.h"

#include <array>
#include <cstddef>

namespace Corvane::Awards::UI {

// The colours the award cells and rows are drawn in, by theme key.
enum class PaletteKey {
    MainColor,
    Label,
    Label2,
    awards_cell_no_wifi,
    awards_cell_skeleton,
    awards_cell_skeleton_light,
    awards_toast_bg,
    awards_toast_icon_bg,
    awards_toast_icon,
    awards_toast_title,
    awards_toast_description,
    awards_toast_btn_bg,
    awards_toast_btn_icon,
    awards_dc_locked_cup,
    awards_dc_progress_background,
    awards_dc_progress_bar,
    awards_dc_complete_mark,
    awards_dc_background_row_top,
    awards_dc_background_row_down,
};
constexpr auto EnumNames(PaletteKey) {
    using enum PaletteKey;
    return std::to_array<Base::EnumName<PaletteKey>>({
        {MainColor, "MainColor"},
        {Label, "Label"},
        {Label2, "Label2"},
        {awards_cell_no_wifi, "awards_cell_no_wifi"},
        {awards_cell_skeleton, "awards_cell_skeleton"},
        {awards_cell_skeleton_light, "awards_cell_skeleton_light"},
        {awards_toast_bg, "awards_toast_bg"},
        {awards_toast_icon_bg, "awards_toast_icon_bg"},
        {awards_toast_icon, "awards_toast_icon"},
        {awards_toast_title, "awards_toast_title"},
        {awards_toast_description, "awards_toast_description"},
        {awards_toast_btn_bg, "awards_toast_btn_bg"},
        {awards_toast_btn_icon, "awards_toast_btn_icon"},
        {awards_dc_locked_cup, "awards_dc_locked_cup"},
        {awards_dc_progress_background, "awards_dc_progress_background"},
        {awards_dc_progress_bar, "awards_dc_progress_bar"},
        {awards_dc_complete_mark, "awards_dc_complete_mark"},
        {awards_dc_background_row_top, "awards_dc_background_row_top"},
        {awards_dc_background_row_down, "awards_dc_background_row_down"},
    });
}

// The awards' colours of the current theme. Every key is read at the first
// Configure and again after each theme change; a key the theme lacks reads
// as transparent black. Main thread only.
class AwardsPalette {
public:
    static constexpr std::size_t KeyCount = EnumNames(PaletteKey{}).size();

    // Later calls do nothing.
    void Configure();
    bool IsConfigured() const { return _isConfigured; }
    Engine::Color Get(PaletteKey key) const { return _colors[static_cast<std::size_t>(key)]; }

private:
    void Read();

    std::array<Engine::Color, KeyCount> _colors{};
    Base::Subscription _themeChanged;
    bool _isConfigured = false;
};

} // namespace Corvane::Awards::UI
