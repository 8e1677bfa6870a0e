#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {
struct LocalizationFiles;
}

namespace Corvane::Tallyrun::Tournaments {

// A banner kind a game asks for and the template that draws it.
struct TournamentsBundleBannerData {
    std::string BannerType;
    std::string BannerPath;

    // The reason when not valid.
    std::optional<std::string> Invalid() const;
};

// The data asset of a tournament's bundle ("TournamentsBundleData", a JSON
// object). Templates are names of registered view builders; the language
// files are resources of the same bundle.
struct TournamentsBundleData {
    static constexpr std::string_view DefaultBundleResourceName = "TournamentsBundleData";

    // Whether a template name is registered.
    using TemplateLookup = std::function<bool(std::string_view name)>;
    // A language file of the bundle (its resource name, which has no
    // extension), or none.
    using FileReader = std::function<std::optional<std::string>(const std::string& name)>;

    std::vector<std::string> UiScreenSettings;
    std::vector<std::string> TutorialPages;
    std::string AwardPageTemplate;
    std::string AwardPageTemplateAvatar;
    std::shared_ptr<Localization::LocalizationFiles> Localization;
    std::vector<TournamentsBundleBannerData> Banners;
    // Listed language files the bundle does not hold (a truncated one).
    std::vector<std::string> MissingFiles;

    // None for anything but an object whose present fields have their
    // types; absent fields stay empty (and fail the check).
    static std::optional<TournamentsBundleData> FromJson(const nlohmann::json& json, const FileReader& read);

    // Every reason the data cannot be used: a missing part, an unregistered
    // template, no language file, no valid banner of the required type (an
    // empty type asks for none). Empty when valid.
    std::vector<std::string> Check(std::string_view requiredBannerType,
                                   const TemplateLookup& hasTemplate) const;
    bool IsValid(std::string_view requiredBannerType, const TemplateLookup& hasTemplate) const {
        return Check(requiredBannerType, hasTemplate).empty();
    }
    // Walks the banners in order: an invalid entry fails at once, a valid
    // one of the required type passes.
    bool AreBannersValid(std::string_view requiredBannerType) const;
    // The first valid banner of that type; the reason otherwise.
    std::optional<std::string> TryGetBannerPath(std::string_view requiredType,
                                                std::string* reason = nullptr) const;
};

} // namespace Corvane::Tallyrun::Tournaments
