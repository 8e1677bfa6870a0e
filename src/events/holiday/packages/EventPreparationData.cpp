/*
 * Decides which names a Resources index must carry and whether they are filled in. One list, built
 * by Required from the index's own fields, feeds both the validity check and the names that
 * PackagesController later looks for in the package, so the two cannot drift apart. The promo
 * popup type and its gradient content type decide, through the three Needs methods, which promo
 * paths join that list.
 */
#include "events/holiday/packages/EventPreparationData.h"

#include "events/shared/StringBuilderHelper.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Type = EventPreparationPromoPopupType;
using Content = EventPreparationPromoPopupWithGradientContentType;

bool IsGradient(Type type) {
    return type == Type::WithGradientAndCloseButton || type == Type::WithGradient;
}

// Each required path with its token, in the order both are used.
std::vector<std::pair<const std::string*, const char*>> Required(const EventPreparationData& d) {
    // The list points into d instead of copying, so it must not outlive d or be kept across a
    // change to it. The optional icon paths are absent, so leaving them empty is no error.
    std::vector<std::pair<const std::string*, const char*>> paths = {
        {&d.UiSceneSettingsPath, "ui_scene_settings_path_null_or_empty,"},
        {&d.TutorialsPath, "tutorials_path_null_or_empty,"},
        {&d.TutorialsAnyLevelPath, "tutorials_any_levels_path_null_or_empty,"},
        {&d.TutorialsScorePointsPath, "tutorials_score_points_path_null_or_empty,"},
        {&d.FinishContentWinPath, "finish_content_win_path_null_or_empty,"},
        {&d.FinishContentLosePath, "finish_content_lose_path_null_or_empty,"},
        {&d.FieldSettingsPath, "field_settings_path_null_or_empty,"},
        {&d.LocalizationTextFilesPath, "localization_text_files_path_null_or_empty,"},
        {&d.ThemesProviderPath, "themes_provider_path_null_or_empty,"},
        {&d.SoundEngineSettingsPath, "sound_engine_settings_path_null_or_empty,"},
        {&d.WinScreenWidgetBasePath, "win_screen_widget_base_path_null_or_empty,"},
        {&d.WinScreenWidgetContentPath, "win_screen_widget_content_path_null_or_empty,"},
        {&d.WinScreenPromoWidgetScriptablePath, "win_screen_promo_widget_scriptable_path_null_or_empty,"},
    };
    // With type None the list keeps its 13 fixed entries and empty promo paths pass. Default adds
    // PromoContentPath for 14; WithGradient with ContentAndBackground adds both gradient paths for
    // 15.
    if (d.NeedsPromoContent()) {
        paths.emplace_back(&d.PromoContentPath, "promo_content_path_null_or_empty,");
    }
    if (d.NeedsPromoWithGradientContent()) {
        paths.emplace_back(&d.PromoWithGradientContentPath,
                           "promo_with_gradient_content_path_null_or_empty,");
    }
    if (d.NeedsPromoWithGradientBackground()) {
        paths.emplace_back(&d.PromoWithGradientBackgroundPath,
                           "promo_with_gradient_background_path_null_or_empty,");
    }
    return paths;
}

} // namespace

bool EventPreparationData::NeedsPromoContent() const {
    return PromoPopupType == Type::Default || PromoPopupType == Type::DefaultWithCloseButton;
}

// Both types have to agree: a gradient content type left set beside a Default popup asks for
// nothing.
bool EventPreparationData::NeedsPromoWithGradientContent() const {
    return IsGradient(PromoPopupType) && (PromoPopupWithGradientContentType == Content::Content ||
                                          PromoPopupWithGradientContentType == Content::ContentAndBackground);
}

bool EventPreparationData::NeedsPromoWithGradientBackground() const {
    return IsGradient(PromoPopupType) && (PromoPopupWithGradientContentType == Content::Background ||
                                          PromoPopupWithGradientContentType == Content::ContentAndBackground);
}

std::optional<std::string> EventPreparationData::IsDataValid() const {
    std::optional<std::string> error;
    for (const auto& [path, token] : Required(*this)) {
        if (path->empty()) {
            Shared::StringBuilderHelper::CreateAndAppend(error, token);
        }
    }
    return Shared::StringBuilderHelper::Finish(std::move(error));
}

// Copies the names without checking them, so call it after IsDataValid has returned no error;
// before that the result can hold empty strings.
std::vector<std::string> EventPreparationData::RequiredResourceNames() const {
    std::vector<std::string> names;
    for (const auto& entry : Required(*this)) {
        names.push_back(*entry.first);
    }
    return names;
}

} // namespace Corvane::Tallyrun::Events::Preparation
