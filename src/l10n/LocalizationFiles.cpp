/*
 * Turns language file entries into parsed data and compares their codes with requested ones. Each
 * CreateData gets its content from an asset or a provider, picks the JSON or the binary parser by
 * the type it passes to TryParse, and sends the result through Report, which hands it back
 * unchanged. One path skips Report, where the asset has already reported its failure. The code
 * comparisons share Split, Trim and Lower, and leave the requested code as it is.
 */
#include "l10n/LocalizationFiles.h"

#include "base/Format.h"
#include "l10n/LocalizationAnalytics.h"
#include "l10n/files/LocalizationTextFileUtils.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace Corvane::Localization {

namespace {

// Yields at least one part, which LanguageCode relies on when it takes the front: the empty text
// gives one empty part, and "en,de," gives "en", "de" and an empty part. Parts are not trimmed.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        // This is at most the text's size, where substr still gives an empty part.
        start = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    // The cast matters: isspace is undefined for a negative char, which a UTF-8 byte can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Hands the result back, so that a CreateData can report and return in one expression; a success
// sends nothing.
LanguageFileResult Report(LanguageFileResult result, std::string_view source, std::string_view asset) {
    if (!result) {
        LocalizationAnalytics::SendHandledException(
            source, LocalizationAnalytics::ExceptionReason::parse_error, asset, result.Error().message);
    }
    return result;
}

// The span borrows the string's bytes, so the string must outlive it.
std::span<const std::uint8_t> BytesOf(const std::string& content) {
    return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
}

} // namespace

LocalizationTextFile::LocalizationTextFile(std::string languageCode, std::shared_ptr<TextAsset> file,
                                           bool isArabic, bool isDefault,
                                           std::vector<LocalizationLanguage> languages)
    : _languages(std::move(languages)), _languageCode(std::move(languageCode)), _file(std::move(file)),
      _isArabic(isArabic), _isDefault(isDefault) {}

std::string LocalizationTextFile::LanguageCode() const {
    return LanguageCodes().front();
}

std::vector<std::string> LocalizationTextFile::LanguageCodes() const {
    return Split(_languageCode, ',');
}

std::string LocalizationTextFile::FileCode() const {
    return _file ? _file->name() : std::string();
}

LanguageFileResult LocalizationTextFile::CreateData() {
    // Two misses are told apart here: a null pointer means no asset, an empty optional means an
    // asset whose text could not be read.
    const std::optional<std::string>* content = _file ? &_file->Content() : nullptr;
    if (!content || !*content) {
        return Report(Base::Fail(LanguageFileFailure::ParseError, "The language file cannot be read"),
                      "LocalizationTextFile", FileCode());
    }
    return Report(LocalizationTextFileUtils::TryParse(std::string_view(**content), _isArabic, _isDefault),
                  "LocalizationTextFile", FileCode());
}

LocalizationTextTextFile::LocalizationTextTextFile(std::vector<LocalizationLanguage> languages,
                                                   std::string languageCode,
                                                   std::shared_ptr<TextAsset> binaryFile, bool isArabic,
                                                   bool isDefault)
    : _languages(std::move(languages)), _languageCode(std::move(languageCode)),
      _binaryFile(std::move(binaryFile)), _isArabic(isArabic), _isDefault(isDefault) {}

std::vector<std::string> LocalizationTextTextFile::LanguageCodes() const {
    std::vector<std::string> codes;
    codes.reserve(_languages.size());
    for (const LocalizationLanguage& language : _languages) {
        codes.push_back(language.ToString());
    }
    return codes;
}

// Joins the codes with commas, so the languages pt/br and pt give "ptbr,pt".
std::string LocalizationTextTextFile::LanguageCodeFull() const {
    std::string full;
    for (const std::string& code : LanguageCodes()) {
        full += (full.empty() ? "" : ",") + code;
    }
    return full;
}

std::string LocalizationTextTextFile::FileCode() const {
    return _binaryFile ? _binaryFile->name() : std::string();
}

LanguageFileResult LocalizationTextTextFile::CreateData() {
    const std::optional<std::string>* content = _binaryFile ? &_binaryFile->Content() : nullptr;
    // The asset has reported this failure itself, so a plain failure goes back; Report would send
    // it a second time.
    if (content && !*content && _binaryFile->FailureReported()) {
        return Base::Fail(LanguageFileFailure::ParseError, "The language file cannot be read");
    }
    if (!content || !*content) {
        return Report(Base::Fail(LanguageFileFailure::ParseError, "The language file cannot be read"),
                      "LocalizationTextTextFile", FileCode());
    }
    return Report(LocalizationTextFileUtils::TryParse(BytesOf(**content), _isArabic, _isDefault),
                  "LocalizationTextTextFile", FileCode());
}

// Stops at the first fault, in the order languages, main code, asset. The asset's content is not
// read.
std::string LocalizationTextTextFile::Validate() const {
    if (_languages.empty()) {
        return "Languages list is null or empty";
    }
    for (const LocalizationLanguage& language : _languages) {
        if (std::string error = language.Validate(); !error.empty()) {
            return Base::Format("Language [{0}] is not valid: {1}", language.ToString(), error);
        }
    }
    if (_languageCode.empty()) {
        return "Language code is empty";
    }
    if (!_binaryFile) {
        return "Binary or json file is null";
    }
    return {};
}

// Copies what it needs, so the description need not outlive this entry.
SimpleLocalizationTextFile::SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider,
                                                       const LocalizationTextTextFile& description)
    : _languages(description.Languages()), _languageCode(description.LanguageCode()),
      _languageCodeFull(description.LanguageCodeFull()), _languageCodes(description.LanguageCodes()),
      _isArabic(description.IsArabic()), _isDefault(description.IsDefault()),
      _fileCode(description.FileCode()), _provider(std::move(provider)) {}

LanguageFileResult SimpleLocalizationTextFile::CreateData() {
    // An empty text from the provider also counts as fetched, so the provider is not asked again
    // before UnloadFiles. Without a provider the empty text is parsed.
    if (!_asset && _provider) {
        _asset = _provider->GetTextFileString();
    }
    // value_or makes a temporary string that lives to the end of this statement, so the view holds
    // while the text is parsed.
    return Report(
        LocalizationTextFileUtils::TryParse(std::string_view(_asset.value_or("")), _isArabic, _isDefault),
        "SimpleLocalizationTextFile", _fileCode);
}

bool LocalizationFileExtensions::EqualsCode(const ILocalizationFile& file, std::string_view code) {
    return EqualsCode(file.LanguageCodes(), code);
}

// Only the file's codes are trimmed, and case counts: " PT" equals "PT" but not "pt".
bool LocalizationFileExtensions::EqualsCode(const std::vector<std::string>& fileCodes,
                                            std::string_view code) {
    return std::ranges::any_of(fileCodes, [code](const std::string& c) { return Trim(c) == code; });
}

// Tests the main code only; for a JSON file with the codes "en,us", the code "us" finds nothing.
bool LocalizationFileExtensions::EqualsStartOfCode(const ILocalizationFile& file, std::string_view code) {
    return EqualsStartOfCode(file.LanguageCode(), code);
}

// Only the file's side is lower-cased, so the code must come in lower case: "PTBR" starts with
// "pt". An empty code matches whatever the file has.
bool LocalizationFileExtensions::EqualsStartOfCode(std::string_view fileCode, std::string_view code) {
    for (const std::string& part : Split(Lower(fileCode), ',')) {
        if (Trim(part).starts_with(code)) {
            return true;
        }
    }
    return false;
}

// Like the prefix test, but a whole part must be equal: "ptbr, en" matches "en" and not "pt".
bool LocalizationFileExtensions::EqualsCodeText(std::string_view fileCode, std::string_view code) {
    for (const std::string& part : Split(Lower(fileCode), ',')) {
        if (Trim(part) == code) {
            return true;
        }
    }
    return false;
}

} // namespace Corvane::Localization
