#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::BookStory {
class BookScreens;
class BookStoryEvent;
} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Tallyrun::Events::BookStory::Gallery {

// The gallery's book module, running two sample books over a folder of its
// own (removed with it) and sample packages held in memory: "The
// lighthouse" (9101), running at its third level of seven (played 60 % of
// the way), and "The
// harbour" (9102), completed. Its windows open on the page's manager.
class BookGallerySample {
public:
    static constexpr std::uint32_t Running = 9101;
    static constexpr std::uint32_t Completed = 9102;

    virtual ~BookGallerySample() = default;
    virtual BookScreens& Screens() = 0;
    // Null for an id the sample does not hold.
    virtual BookStoryEvent* Event(std::uint32_t id) = 0;
};

// `texts` picks the sample's language (English, or Arabic when it is);
// `framework` and `manager` outlive the sample.
std::shared_ptr<BookGallerySample>
MakeBookGallerySample(std::shared_ptr<Core::IEventsFramework> framework, VaneUI::IWindowsManager& manager,
                      const Localization::LocalizationControllerBase& texts);

} // namespace Corvane::Tallyrun::Events::BookStory::Gallery
