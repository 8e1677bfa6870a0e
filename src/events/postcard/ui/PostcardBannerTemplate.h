#pragma once

#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
class EventBannerBase;
}

// The postcard banner's template, registered under the name the events'
// banner packages give ("postcard_banner"), for phones and tablets.
namespace Corvane::Tallyrun::Events::Postcard {

class PostcardController;

inline constexpr const char* BannerTemplateName = "postcard_banner";

// `controller` gives the module to every copy at each use; none: banners
// show their texts only.
void RegisterBanner(std::function<PostcardController*()> controller = {});
// The banner a registered template's prototype carries; null when the
// template is unknown or makes no banner.
Core::EventBannerBase* BannerPrototype(const std::string& view);

} // namespace Corvane::Tallyrun::Events::Postcard
