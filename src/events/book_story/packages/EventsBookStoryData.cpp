/*
 * Reads the index objects of the book's packages from JSON and reports what they lack. Reading is
 * lenient: a FromJson refuses only a value that is not an object, and a missing or mistyped member
 * falls back to an empty or default value. The IsDataValid methods then turn those gaps into short
 * error tokens, so data must be read first and checked before its paths are used.
 * RequiredResources goes the other way and lists the names a package must hold for the data that
 * was read.
 */
#include "events/book_story/packages/EventsBookStoryData.h"

#include "events/shared/StringBuilderHelper.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

namespace Builder = Shared::StringBuilderHelper;
using Json = nlohmann::json;

// Missing and mistyped members both come back as empty text, which is what EmptyPaths looks for
// later.
std::string Text(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Keeps a missing member apart from an empty one: "" gives a set optional holding empty text,
// while an absent key or a number gives none.
std::optional<std::string> OptionalText(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                     : std::nullopt;
}

// Accepts only numbers stored as unsigned, so a parsed -1, 2.0 or "2" reads as zero, the same as a
// missing key.
template <class I> I Whole(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_number_unsigned() ? static_cast<I>(found->get<std::uint64_t>())
                                                              : I{};
}

// The tokens of the empty paths among `checks`, in order.
std::optional<std::string>
EmptyPaths(std::initializer_list<std::pair<const std::string*, const char*>> checks) {
    // Stays unset until the first empty path is met, so a complete object ends up with none rather
    // than an empty error text.
    std::optional<std::string> builder;
    for (const auto& [path, token] : checks) {
        if (path->empty()) {
            Builder::CreateAndAppend(builder, token);
        }
    }
    return Builder::Finish(std::move(builder));
}

std::vector<std::string> Names(const Json& json, const char* key) {
    std::vector<std::string> names;
    const auto found = json.find(key);
    if (found != json.end() && found->is_array()) {
        for (const Json& item : *found) {
            // An item that is not text still takes its place as an empty name, so later pictures
            // keep their index: ["a", 5, "c"] gives "a", "", "c".
            names.push_back(item.is_string() ? item.get<std::string>() : std::string());
        }
    }
    return names;
}

} // namespace

std::optional<EventsBookStoryData> EventsBookStoryData::FromJson(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    EventsBookStoryData d;
    // Fills the inherited paths; members such as UiSceneSettingsPath and PromoContentPath are not
    // set by the lines below.
    d.ReadResourcesPaths(json);
    d.StoryPicturesPath = Text(json, "StoryPicturesPath");
    d.TutorialsAnyLevelsPath = Text(json, "TutorialsAnyLevelsPath");
    d.RewardsPagesPath = Text(json, "RewardsPagesPath");
    const auto avatars = json.find("HasAvatarSupport");
    // Only a JSON boolean counts: 1 or "true" leaves avatar support off.
    d.HasAvatarSupport = avatars != json.end() && avatars->is_boolean() && avatars->get<bool>();
    const auto promo = Whole<std::uint8_t>(json, "PromoPopupType");
    // The range is checked before the cast so the field holds a declared enumerator: 3 becomes
    // WithGradient, 4 becomes None. A new enumerator needs this limit raised.
    d.PromoPopupType =
        promo <= 3 ? static_cast<EventsBookStoryPromoPopupType>(promo) : EventsBookStoryPromoPopupType::None;
    return d;
}

// Goes through all the paths instead of stopping at the first empty one, so one error text can
// name several gaps; the comma ending each token keeps them apart.
std::optional<std::string> EventsBookStoryData::IsDataValid() const {
    return EmptyPaths({
        {&UiSceneSettingsPath, "ui_scene_settings_path_null_or_empty,"},
        {&StoryPicturesPath, "story_pictures_path_null_or_empty,"},
        {&TutorialsPath, "tutorial_path_null_or_empty,"},
        {&TutorialsAnyLevelsPath, "tutorial_any_levels_path_null_or_empty,"},
        {&FinishContentLosePath, "finish_content_lose_path_null_or_empty,"},
        {&RewardsPagesPath, "rewards_pages_path_null_or_empty,"},
        {&LocalizationTextFilesPath, "localization_text_files_path_null_or_empty,"},
        {&ThemesProviderPath, "themes_provider_path_null_or_empty,"},
        {&WinScreenWidgetBasePath, "win_screen_widget_base_path_null_or_empty,"},
        {&WinScreenWidgetContentPath, "win_screen_widget_content_path_null_or_empty,"},
        {&WinScreenPromoWidgetScriptablePath, "win_screen_promo_widget_scriptable_path_null_or_empty,"},
        {&PromoContentPath, "promo_content_path_null_or_empty,"},
        {&PromoWithGradientContentPath, "promo_with_gradient_content_path_null_or_empty,"},
    });
}

// Looks at avatar support alone and leaves the paths to the overload without arguments. An event
// without avatars passes whatever the package supports.
std::optional<std::string> EventsBookStoryData::IsDataValid(bool isAvatars) const {
    if (isAvatars && !HasAvatarSupport) {
        return "no_avatar_support";
    }
    return std::nullopt;
}

// Eleven names are needed in any case, and the promo type adds at most one: None gives 11,
// WithGradient gives 12. The promo content that the type does not use is left out, although
// IsDataValid wants both promo paths filled in.
std::vector<std::string> EventsBookStoryData::RequiredResources() const {
    std::vector<std::string> names = {UiSceneSettingsPath,
                                      StoryPicturesPath,
                                      TutorialsPath,
                                      TutorialsAnyLevelsPath,
                                      FinishContentLosePath,
                                      RewardsPagesPath,
                                      LocalizationTextFilesPath,
                                      ThemesProviderPath,
                                      WinScreenWidgetBasePath,
                                      WinScreenWidgetContentPath,
                                      WinScreenPromoWidgetScriptablePath};
    switch (PromoPopupType) {
    case EventsBookStoryPromoPopupType::Default:
    // Both default variants show the same content asset, so they ask for the same name.
    case EventsBookStoryPromoPopupType::DefaultWithCloseButton:
        names.push_back(PromoContentPath);
        break;
    case EventsBookStoryPromoPopupType::WithGradient:
        names.push_back(PromoWithGradientContentPath);
        break;
    case EventsBookStoryPromoPopupType::None:
        break;
    }
    return names;
}

std::optional<EventsBookStoryBannerData> EventsBookStoryBannerData::FromJson(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    EventsBookStoryBannerData data;
    data.BannerPhonePath = Text(json, "BannerPhonePath");
    // May stay empty: IsDataValid has no token for it, so a banner without a tablet picture still
    // passes.
    data.BannerTabletPath = Text(json, "BannerTabletPath");
    data.LocalizationTextFilesPath = Text(json, "LocalizationTextFilesPath");
    data.ThemesProviderPath = Text(json, "ThemesProviderPath");
    return data;
}

std::optional<std::string> EventsBookStoryBannerData::IsDataValid() const {
    return EmptyPaths({
        {&BannerPhonePath, "banner_phone_path_null_or_empty,"},
        {&ThemesProviderPath, "themes_provider_path_null_or_empty,"},
        {&LocalizationTextFilesPath, "localization_text_files_path_null_or_empty,"},
    });
}

std::optional<EventsBookStoryRewardsSliderPages>
EventsBookStoryRewardsSliderPages::FromJson(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    EventsBookStoryRewardsSliderPages pages;
    // The award pages stay optional because IsDataValid tests whether they are present, not
    // whether their text is empty.
    pages.AwardPageSolo = OptionalText(json, "AwardPageSolo");
    pages.AwardPageAdditional = OptionalText(json, "AwardPageAdditional");
    const auto items = json.find("CommonRewardPages");
    if (items != json.end() && items->is_array()) {
        for (const Json& item : *items) {
            // Items that are not objects are dropped rather than kept as blanks, since pages are
            // found by reward type and not by position. An object without a RewardType is kept as
            // type 0.
            if (item.is_object()) {
                pages.CommonRewardPages.push_back(
                    {Whole<std::uint8_t>(item, "RewardType"), Text(item, "RewardPage")});
            }
        }
    }
    return pages;
}

std::optional<std::string> EventsBookStoryRewardsSliderPages::IsDataValid() const {
    if (!AwardPageSolo) {
        return "award_page_solo_null";
    }
    if (!AwardPageAdditional) {
        return "award_page_additional_null";
    }
    return std::nullopt;
}

// The first match wins when a type is listed twice. The pointer leads into CommonRewardPages, so
// it holds only while this object lives and that list is unchanged.
const std::string* EventsBookStoryRewardsSliderPages::GetRewardPage(std::uint8_t rewardType) const {
    for (const RewardItem& item : CommonRewardPages) {
        if (item.RewardType == rewardType) {
            return &item.RewardPage;
        }
    }
    return nullptr;
}

std::optional<EventsBookStorySprites> EventsBookStorySprites::FromJson(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    // A missing or mistyped list still gives an object, with no pictures in it; none is returned
    // only for JSON that is not an object.
    return EventsBookStorySprites{Names(json, "Sprites")};
}

std::optional<EventsBookStoryPromoWidget> EventsBookStoryPromoWidget::FromJson(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    EventsBookStoryPromoWidget widget;
    widget.Sprite = Text(json, "Sprite");
    widget.Background = Text(json, "Background");
    // The colours are read as optional text so that a missing one keeps the default declared in
    // the struct; Text would overwrite it with an empty string.
    if (auto color = OptionalText(json, "TitleColor")) {
        widget.TitleColor = std::move(*color);
    }
    if (auto color = OptionalText(json, "TextColor")) {
        widget.TextColor = std::move(*color);
    }
    return widget;
}

} // namespace Corvane::Tallyrun::Events::BookStory
