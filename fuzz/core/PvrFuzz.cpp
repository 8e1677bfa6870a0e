// Any bytes handed to the PVR reader either fail with its error or give an
// image whose every accessor stays inside the data.
#include "base/Exceptions.h"
#include "core/data/InvalidDataException.h"
#include "core/pvr/PVRImage.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Rivezus::PVRImage image(std::vector<std::uint8_t>(data, data + size));
        const auto meta = image.GetMetaData();
        const auto texture = image.GetTextureData();
        const auto view = image.TextureData();
        if (texture.size() != view.size() || texture.size() < image.RequiredTextureDataSize()) {
            __builtin_trap();
        }
        std::vector<std::uint8_t> prefix(texture.size() / 2);
        image.GetRGBData(prefix);
        std::vector<std::uint8_t> metaCopy(meta.size());
        image.GetMetaData(metaCopy);
        (void)image.IsValid();
        (void)image.Width();
        (void)Rivezus::RequireSupportedPixelFormat(image);
    } catch (const Corvane::DataManagement::InvalidDataException&) {
    } catch (const Corvane::Base::NotSupportedException&) {
    }
    return 0;
}
