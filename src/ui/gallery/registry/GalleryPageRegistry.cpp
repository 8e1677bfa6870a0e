/*
 * Keeps the gallery's pages in the order they were added and checks each one on entry, so that
 * later code can rely on unique names, a present builder and valid option defaults.
 * MakeGalleryPage wraps a builder that cannot fail into the form the registry stores. When a page
 * is built, it reads its options and prints through the run it is given.
 */
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include "base/Exceptions.h"
#include "base/Format.h"

#include <algorithm>
#include <ostream>

namespace Corvane::Gallery {

std::function<void(const std::string&)> GalleryPageRun::Printer() const {
    // Captures the stream itself and not the run, so the printer may outlive the run but not the
    // stream.
    return [&out = Out](const std::string& line) { out << line << std::endl; };
}

const std::string& GalleryPageRun::Option(std::string_view name) const {
    const auto found = Options.find(name);
    if (found == Options.end()) {
        throw Base::ArgumentException(
            Base::Format("No gallery page has the option '{0}'.", std::string(name)), "name");
    }
    return found->second;
}

GalleryPage MakeGalleryPage(std::string name, std::function<GalleryPageState(const GalleryPageRun&)> build,
                            std::string example) {
    GalleryPage page;
    page.Name = std::move(name);
    page.Example = std::move(example);
    // An empty function is left unwrapped; wrapped, it would pass the builder check in Register
    // and throw only when called.
    if (build) {
        page.Build = [build = std::move(build)](
                         const GalleryPageRun& run) -> Base::Result<GalleryPageState, GalleryPageFailure> {
            return build(run);
        };
    }
    return page;
}

void GalleryPageRegistry::Register(GalleryPage page) {
    if (page.Name.empty()) {
        throw Base::ArgumentException("A gallery page needs a name.", "page");
    }
    if (!page.Build) {
        throw Base::ArgumentException(Base::Format("The gallery page '{0}' has no builder.", page.Name),
                                      "page");
    }
    // All checks come before the page is added, so a refused page leaves the registry as it was.
    if (Find(page.Name)) {
        throw Base::ArgumentException(
            Base::Format("The gallery page '{0}' is registered already.", page.Name), "page");
    }
    for (const GalleryPageOption& option : page.Options) {
        // With the values "a" and "b" a default of "c" is refused, and so is any default when the
        // list is empty.
        if (std::ranges::find(option.Values, option.Default) == option.Values.end()) {
            throw Base::ArgumentException(
                Base::Format("The option {0} of the gallery page '{1}' does not take its default '{2}'.",
                             option.Name, page.Name, option.Default),
                "page");
        }
        for (const GalleryPage& other : _pages) {
            if (std::ranges::any_of(other.Options, [&](const auto& o) { return o.Name == option.Name; })) {
                throw Base::ArgumentException(
                    Base::Format(
                        "The option {0} of the gallery page '{1}' is an option of the page '{2}' already.",
                        option.Name, page.Name, other.Name),
                    "page");
            }
        }
    }
    _pages.push_back(std::move(page));
}

const GalleryPage* GalleryPageRegistry::Find(std::string_view name) const {
    const auto found = std::ranges::find(_pages, name, &GalleryPage::Name);
    // Points into the vector, so a later Register may invalidate it.
    return found == _pages.end() ? nullptr : &*found;
}

std::vector<std::string> GalleryPageRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_pages.size());
    for (const GalleryPage& page : _pages) {
        names.push_back(page.Name);
    }
    return names;
}

} // namespace Corvane::Gallery
