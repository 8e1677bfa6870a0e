#include "l10n/TextFontFile.h"

#include "base/Format.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Localization {

const TextFont* TextFontFile::Find(ProjectFontStyle style) const {
    const auto it = std::ranges::find(Fonts, style, &TextFont::Style);
    return it == Fonts.end() ? nullptr : &*it;
}

Base::Result<TextFontFile, TextFontFile::ParseFailure> TextFontFile::Parse(std::string_view json,
                                                                           const FontResolver& resolve) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("Fonts") || !root["Fonts"].is_array()) {
        return Base::Fail(ParseFailure::InvalidJson, "A font file is an object with a \"Fonts\" list");
    }
    TextFontFile file;
    for (const nlohmann::json& entry : root["Fonts"]) {
        if (!entry.is_object() || !entry.value("Style", nlohmann::json()).is_string() ||
            !entry.value("File", nlohmann::json()).is_string()) {
            return Base::Fail(ParseFailure::InvalidJson, "Every font names its \"Style\" and \"File\"");
        }
        const std::string styleName = entry["Style"].get<std::string>();
        const std::optional<ProjectFontStyle> style = Base::ParseEnum<ProjectFontStyle>(styleName);
        if (!style) {
            return Base::Fail(ParseFailure::InvalidFont, Base::Format("Unknown font style {0}", styleName));
        }
        const std::string fileName = entry["File"].get<std::string>();
        TextFont font;
        font.Style = *style;
        font.Asset = resolve ? resolve(fileName) : nullptr;
        if (!font.Asset) {
            return Base::Fail(ParseFailure::InvalidFont, Base::Format("No font file {0}", fileName));
        }
        try {
            font.FontSize = entry.value("FontSize", 0);
            font.LineSpace = entry.value("LineSpace", 0.0f);
            font.CharSpace = entry.value("CharSpace", 0.0f);
            font.Padding = entry.value("Padding", 2);
            font.SamplingPointSize = entry.value("SamplingPointSize", 40);
        } catch (const nlohmann::json::exception&) {
            return Base::Fail(ParseFailure::InvalidJson,
                              Base::Format("The sizes of {0} are not numbers", styleName));
        }
        file.Fonts.push_back(std::move(font));
    }
    return file;
}

bool TextFontFileMeta::Serves(std::string_view code) const {
    return std::ranges::find(Languages, code) != Languages.end();
}

std::shared_ptr<TextFontFile> TextFontFileMeta::ShippedFile() {
    if (!_loaded) {
        _loaded = FontFileReference ? FontFileReference() : nullptr;
    }
    return *_loaded;
}

} // namespace Corvane::Localization
