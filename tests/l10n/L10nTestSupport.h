/*
 * Builds language files from pairs of key and text in memory, so that tests need no assets on
 * disk. JsonFile and BinaryFile turn the same pairs into two kinds of file behind one interface,
 * and FilesOf gathers such files into the set that a provider takes.
 */
#pragma once

#include "l10n/LocalizationFiles.h"
#include "l10n/files/LocalizationTextFileUtils.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Localization::Testing {

using Items = std::vector<std::pair<std::string, std::string>>;

// Writes the pairs as they are, without escaping, so keys and texts must not hold quotes or
// backslashes. An empty list gives an empty array, which is still valid JSON.
inline std::string JsonOf(const Items& items) {
    std::string json = R"({"LocalizationList":[)";
    for (std::size_t i = 0; i < items.size(); ++i) {
        json += (i ? "," : "") + std::string(R"({"Key":")") + items[i].first + R"(","Value":")" +
                items[i].second + R"("})";
    }
    return json + "]}";
}

// A country or script left out becomes an empty string and not nullopt; the two compare as
// different.
inline LocalizationLanguage Lang(std::string code, std::string country = "", std::string script = "") {
    return {std::move(code), std::move(country), std::move(script)};
}

// A JSON entry over texts in memory; `codes` as authored ("es,ca").
inline std::shared_ptr<ILocalizationFile> JsonFile(std::string codes, const Items& items,
                                                   bool isDefault = false, bool isArabic = false,
                                                   std::vector<LocalizationLanguage> languages = {},
                                                   std::string name = "") {
    // The asset is named after the codes unless a name is given. The name is a copy, so moving
    // codes below does not affect it.
    if (name.empty()) {
        name = codes;
    }
    return std::make_shared<LocalizationTextFile>(std::move(codes), TextAsset::FromText(name, JsonOf(items)),
                                                  isArabic, isDefault, std::move(languages));
}

// A compiled entry over the binary form of `items`.
inline std::shared_ptr<ILocalizationFile> BinaryFile(std::vector<LocalizationLanguage> languages,
                                                     std::string code, const Items& items,
                                                     bool isDefault = false, bool isArabic = false) {
    LocalizationData data;
    for (const auto& [key, value] : items) {
        data.LocalizationList.push_back({key, value});
    }
    const std::vector<std::uint8_t> bytes = LocalizationDataSerializerFacade::Serialize(data);
    // The code is copied and not moved because the same call uses it twice and the order in which
    // arguments are evaluated is not fixed. The string is built from a range, so zero bytes in the
    // binary form are kept.
    return std::make_shared<LocalizationTextTextFile>(
        std::move(languages), code, TextAsset::FromText(code, std::string(bytes.begin(), bytes.end())),
        isArabic, isDefault);
}

// Keeps the files in the order given, which shows in the language lists the controller returns.
inline std::shared_ptr<LocalizationFiles> FilesOf(std::vector<std::shared_ptr<ILocalizationFile>> files,
                                                  bool useHindu = false) {
    auto set = std::make_shared<LocalizationFiles>();
    set->UseHindu = useHindu;
    set->Files = std::move(files);
    return set;
}

} // namespace Corvane::Localization::Testing
