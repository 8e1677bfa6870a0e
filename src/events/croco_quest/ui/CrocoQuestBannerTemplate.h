#pragma once

// The croco quest banner's template, registered under the name the events'
// Banner packages give ("CrocoQuest/Banner"), for phones and tablets.
namespace Corvane::Tallyrun::Events::CrocoQuest {

inline constexpr const char* BannerTemplateName = "CrocoQuest/Banner";

void RegisterBanner();

} // namespace Corvane::Tallyrun::Events::CrocoQuest
