/*
 * Chooses the current language from a list of files and holds its parsed data. There are two ways
 * in: ParseLanguages matches languages through the file selector, and TryUpdateLanguageCode takes
 * a code text, which FixCode turns into a file's main code. Both fall back to the default and end
 * in SetActualLanguage, so the current language changes only once new data is in hand.
 * ConfigureDefaultCode has to run first for that default to be known.
 */
#include "l10n/LocalizationTextFileProviderBase.h"

#include "l10n/LocalizationFileSelector.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Localization {

LocalizationTextFileProviderBase::LocalizationTextFileProviderBase(std::shared_ptr<LocalizationFiles> files)
    : _localizationFiles(std::move(files)) {}

std::vector<std::shared_ptr<ILocalizationFile>> LocalizationTextFileProviderBase::FileList() const {
    return _localizationFiles ? _localizationFiles->Files : std::vector<std::shared_ptr<ILocalizationFile>>{};
}

// Lower-cases, splits at space, "-" or "_", and joins the first two pieces: "zh-Hant-TW" gives the
// parts zh, hant, tw and the code "zhhant". Even empty input gives one part.
FormattedLangCode LocalizationTextFileProviderBase::FormatLangCode(std::string_view code) {
    std::string lower(code);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    FormattedLangCode result;
    std::string piece;
    for (const char c : lower) {
        if (c == ' ' || c == '-' || c == '_') {
            result.Parts.push_back(std::move(piece));
            // A moved-from string has no set value, so it is cleared before reuse.
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    result.Parts.push_back(std::move(piece));
    result.Code = result.Parts[0] + (result.Parts.size() > 1 ? result.Parts[1] : std::string());
    return result;
}

// The first default file wins; without one, the default code and languages stay as they were.
void LocalizationTextFileProviderBase::ConfigureDefaultCode() {
    for (const auto& file : FileList()) {
        if (file && file->IsDefault()) {
            _defaultCode = file->LanguageCode();
            _defaultLanguages = file->Languages();
            return;
        }
    }
}

bool LocalizationTextFileProviderBase::ParseLanguages(const std::vector<LocalizationLanguage>& languages) {
    std::optional<ChosenFile> chosen = ChooseByLanguages(languages);
    if (!chosen) {
        chosen = ChooseByLanguages(_defaultLanguages);
    }
    if (!chosen) {
        return false;
    }
    SetActualLanguage(*chosen->File, std::move(chosen->Data));
    return true;
}

std::optional<LocalizationTextFileProviderBase::ChosenFile>
LocalizationTextFileProviderBase::ChooseByLanguages(const std::vector<LocalizationLanguage>& languages) {
    const auto files = FileList();
    for (const LocalizationLanguage& language : languages) {
        const std::shared_ptr<ILocalizationFile> file =
            LocalizationFileSelector::SelectPreferredFile(language, files);
        if (!file) {
            continue;
        }
        const std::vector<std::string> codes = file->LanguageCodes();
        if (!HasFontForCode(codes.empty() ? std::string_view() : std::string_view(codes.front()))) {
            // Moves on to the next language, not to the next best file for this one. A file that
            // fails to parse has the same effect.
            continue;
        }
        if (LanguageFileResult data = file->CreateData()) {
            return ChosenFile{file, std::move(*data)};
        }
    }
    return std::nullopt;
}

void LocalizationTextFileProviderBase::ParseLanguageCodes(const std::vector<std::string>& preferredCodes) {
    std::optional<ChosenFile> chosen;
    for (const std::string& code : preferredCodes) {
        const std::optional<std::string> fixed = FixCode(code);
        // The font check comes first, so a code that fits no file is still asked about, as the
        // empty text. The file is parsed only when a font and a match exist.
        if (HasFontForCode(fixed.value_or("")) && fixed && (chosen = ChooseByCode(*fixed))) {
            break;
        }
    }
    if (!chosen) {
        chosen = ChooseByCode(_defaultCode);
    }
    if (chosen) {
        SetActualLanguage(*chosen->File, std::move(chosen->Data));
    }
}

void LocalizationTextFileProviderBase::TryUpdateLanguageCode(std::string_view code) {
    if (code.empty() || code == _actualCode) {
        return;
    }
    // Drops texts fetched from providers, so the next CreateData fetches them anew. The current
    // language keeps working, as its parsed data is held apart.
    for (const auto& file : FileList()) {
        if (file) {
            file->UnloadFiles();
        }
    }
    ParseLanguageCodes({std::string(code)});
}

std::optional<std::string> LocalizationTextFileProviderBase::FixCode(std::string_view code) const {
    const FormattedLangCode formatted = FormatLangCode(code);
    std::optional<std::string> fileCode = ParseLanguageCode(formatted.Code);
    // For example, "en-GB" becomes "engb"; where no file fits that, the part "en" is tried alone.
    if (!fileCode || fileCode->empty()) {
        fileCode = ParseLanguageCode(formatted.Parts.front());
    }
    return fileCode;
}

std::optional<std::string>
LocalizationTextFileProviderBase::ParseLanguageCode(std::string_view langCode) const {
    const auto files = FileList();
    for (const auto& file : files) {
        if (file && LocalizationFileExtensions::EqualsCode(*file, langCode)) {
            return file->LanguageCode();
        }
    }
    // A second pass lets an equal code in a later file beat a prefix in an earlier one: with files
    // "ptbr" and "pt", the code "pt" finds "pt".
    for (const auto& file : files) {
        if (file && LocalizationFileExtensions::EqualsStartOfCode(*file, langCode)) {
            return file->LanguageCode();
        }
    }
    return std::nullopt;
}

// The comparison is exact, so a main code from FixCode is found only if the file's own codes
// contain it. A file that fails to parse gives way to a later one with the same code.
std::optional<LocalizationTextFileProviderBase::ChosenFile>
LocalizationTextFileProviderBase::ChooseByCode(std::string_view code) const {
    for (const auto& file : FileList()) {
        if (!file) {
            continue;
        }
        const std::vector<std::string> codes = file->LanguageCodes();
        if (std::ranges::find(codes, code) == codes.end()) {
            continue;
        }
        if (LanguageFileResult data = file->CreateData()) {
            return ChosenFile{file, std::move(*data)};
        }
    }
    return std::nullopt;
}

// Replaces the whole state from one file, with the hook last so that an override sees the new
// values.
void LocalizationTextFileProviderBase::SetActualLanguage(const ILocalizationFile& file,
                                                         LocalizationData data) {
    _actualLocalizationData = std::move(data);
    _actualLanguages = file.Languages();
    _actualCode = file.LanguageCode();
    _actualFileCode = file.FileCode();
    OnActualCodeSet(file);
}

const std::string* LocalizationTextFileProviderBase::TryGetValueByKey(std::string_view key) const {
    return _actualLocalizationData ? _actualLocalizationData->Find(key) : nullptr;
}

} // namespace Corvane::Localization
