#pragma once

#include <functional>

// The croco quest banner's template, registered under the name the events'
// Banner packages give ("CrocoQuest/Banner"), for phones and tablets.
namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;

inline constexpr const char* BannerTemplateName = "CrocoQuest/Banner";

// `controller` gives the module to every copy at each use; none: banners
// show their texts only.
void RegisterBanner(std::function<CrocoQuestController*()> controller = {});

} // namespace Corvane::Tallyrun::Events::CrocoQuest
