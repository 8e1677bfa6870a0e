#pragma once

#include "base/Result.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

// The pages of tallyrun-uigallery by name. Each module's page library has a
// Register...GalleryPages(GalleryPageRegistry&) beside its pages; the
// gallery's table (ui/gallery/main/GalleryPages.cpp) calls them in order, and
// --page, the help and the screenshot run come from the registry it fills.
// The registry is a value the program owns; nothing registers itself.
namespace Corvane::Gallery {

// What a page is built over. The texts and the themes are started before
// the page is built and outlive what it keeps.
struct GalleryPageRun {
    // The gallery's texts, in the language asked for.
    std::shared_ptr<Localization::LocalizationControllerBase> Texts;
    std::filesystem::path Assets;
    // Drawn offscreen: a page that plays (the sounds) plays every item at once.
    bool Headless = false;
    // The program's output; a page reports what its buttons do on it, a line each.
    std::ostream& Out;
    // The value of each page's own options (see GalleryPageOption), by name.
    const std::map<std::string, std::string, std::less<>>& Options;

    // Prints a line on Out.
    std::function<void(const std::string&)> Printer() const;
    // The value of the option `name`; one no page registered is an
    // ArgumentException naming it.
    const std::string& Option(std::string_view name) const;
};

// Why a page could not be built: its shipped files do not read.
enum class GalleryPageFailure { Content };

// What a built page keeps alive while it shows (its services, the objects its
// views point into); null when the scene holds all of it.
using GalleryPageState = std::shared_ptr<void>;
// Builds the page into the current scene; may throw.
using GalleryPageBuilder =
    std::function<Base::Result<GalleryPageState, GalleryPageFailure>(const GalleryPageRun&)>;

// An option of the command line that only one page reads ("--popup").
struct GalleryPageOption {
    std::string Name;
    std::string Help;
    // The values it takes, in the help's order.
    std::vector<std::string> Values;
    std::string Default;
};

struct GalleryPage {
    std::string Name;
    GalleryPageBuilder Build;
    // The help's example: what follows "--page NAME" ("--lang ar"); none when empty.
    std::string Example;
    // A page that binds a device service (the adverts) is built once in a
    // screenshot run and shown again in each later language.
    bool BuiltOnce = false;
    std::vector<GalleryPageOption> Options;
};

// A page whose building cannot fail: `build` answers what the page keeps.
GalleryPage MakeGalleryPage(std::string name, std::function<GalleryPageState(const GalleryPageRun&)> build,
                            std::string example = {});

class GalleryPageRegistry {
public:
    // Adds `page` after the pages registered before it. A page without a
    // name or a builder, a second page of one name, an option that another
    // page registered or a default that is not among its values is an
    // ArgumentException.
    void Register(GalleryPage page);

    // Null when no page has that name.
    const GalleryPage* Find(std::string_view name) const;
    // In registration order.
    const std::vector<GalleryPage>& Pages() const { return _pages; }
    std::vector<std::string> Names() const;

private:
    std::vector<GalleryPage> _pages;
};

} // namespace Corvane::Gallery
