/*
 * Turns JSON text into a settings object and answers lookups by module name. Load reads a file and
 * hands its text to FromJson, which runs Parse and converts JSON type errors into a Malformed
 * result. The two-text FromJson merges the documents as JSON first and then sends the result down
 * the same path, so merged settings meet the same checks as a single file.
 */
#include "net/ServerSettingsScrObj.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Net {

namespace {

// The settings' document, or why a file of them is refused.
Base::Result<nlohmann::json, ServerSettingsLoadError> ParseObject(const std::string& text) {
    auto document = Json::TryParseLimited(text);
    if (!document) {
        return Base::Fail(ServerSettingsLoadError::Malformed,
                          "The server settings are " + document.Error().message + ".");
    }
    // Valid JSON such as [] or 5 is refused too, since the callers look up keys.
    if (!document->is_object()) {
        return Base::Fail(ServerSettingsLoadError::Malformed, "The server settings are not a JSON object.");
    }
    return std::move(*document);
}

} // namespace

// Lets nlohmann exceptions escape when a value has the wrong type, so it must be called through
// FromJson. The object under construction is local, so a failure at any step leaves nothing
// half-filled behind.
ServerSettingsScrObj::LoadResult ServerSettingsScrObj::Parse(const std::string& text) {
    const auto parsed = ParseObject(text);
    if (!parsed) {
        return parsed.Error();
    }
    const nlohmann::json& document = *parsed;
    std::vector<std::shared_ptr<BaseServerLink>> links;
    const auto found = document.find("links");
    // A document without "links" is accepted and gives an empty list.
    if (found != document.end()) {
        if (!found->is_array()) {
            return Base::Fail(ServerSettingsLoadError::Malformed, "\"links\" is not a list.");
        }
        for (const nlohmann::json& item : *found) {
            // The order matters: the key test needs an object, and indexing a const object needs a
            // key that exists.
            if (!item.is_object() || !item.contains("moduleName") || !item["moduleName"].is_string()) {
                return Base::Fail(ServerSettingsLoadError::Malformed, "A server link has no \"moduleName\".");
            }
            // value() falls back only when the key is absent; a present value of the wrong type,
            // such as "timeout": "5", throws and refuses the whole document. A listed module
            // without a timeout gets 0, while GetTimeout gives -1 for an unlisted one.
            const auto link = item.value("link", std::string{});
            const auto timeout = item.value("timeout", std::int32_t{0});
            std::optional<std::vector<std::int32_t>> delays;
            // Delays that are not a list are ignored and stay unset, but a list with a non-number
            // in it, such as [1, "x"], throws.
            if (item.contains("requestDelays") && item["requestDelays"].is_array()) {
                delays = item["requestDelays"].get<std::vector<std::int32_t>>();
            }
            links.push_back(std::make_shared<ServerLink>(item["moduleName"].get<std::string>(), link, timeout,
                                                         std::move(delays)));
        }
    }
    auto settings = std::make_shared<ServerSettingsScrObj>(std::move(links));
    if (document.contains("retryBackoffSeconds")) {
        const nlohmann::json& delays = document["retryBackoffSeconds"];
        // is_number must come first, because the library orders values of different types by type
        // and a string would pass as >= 0. [0, 1.5] is accepted, [-1] is refused, and [] is
        // accepted and means no waits.
        if (!delays.is_array() || !std::all_of(delays.begin(), delays.end(), [](const nlohmann::json& d) {
                return d.is_number() && d >= 0;
            })) {
            return Base::Fail(ServerSettingsLoadError::Malformed,
                              "\"retryBackoffSeconds\" is not a list of seconds.");
        }
        // Replaces the default list as a whole: [1, 2] leaves two waits, not five.
        settings->_retryBackoffSeconds = delays.get<std::vector<float>>();
    }
    settings->_appBundle = document.value("appBundle", std::string());
    // The member's present value is passed as the fallback, so the defaults are written only in
    // the class.
    settings->_requestDeadlineSeconds =
        document.value("requestDeadlineSeconds", settings->_requestDeadlineSeconds);
    settings->_maxRetryAfterSeconds = document.value("maxRetryAfterSeconds", settings->_maxRetryAfterSeconds);
    // Written as negated comparisons so that NaN would fail as well. A cap of 0 is allowed, a
    // deadline of 0 is not.
    if (!(settings->_requestDeadlineSeconds > 0) || !(settings->_maxRetryAfterSeconds >= 0)) {
        return Base::Fail(ServerSettingsLoadError::Malformed,
                          "The request deadline must be above 0 and the Retry-After cap not below.");
    }
    settings->_limits.redirectsToOtherHosts =
        document.value("redirectsToOtherHosts", settings->_limits.redirectsToOtherHosts);
    settings->_limits.maxBodyBytes = document.value("maxResponseBytes", settings->_limits.maxBodyBytes);
    settings->_limits.connectSeconds =
        document.value("connectTimeoutSeconds", settings->_limits.connectSeconds);
    settings->_limits.stallSeconds = document.value("stallTimeoutSeconds", settings->_limits.stallSeconds);
    // Zero is refused for all three, so it cannot be used to switch a limit off.
    if (settings->_limits.maxBodyBytes == 0 || settings->_limits.connectSeconds <= 0 ||
        settings->_limits.stallSeconds <= 0) {
        return Base::Fail(ServerSettingsLoadError::Malformed, "The transport limits must be above 0.");
    }
    return settings;
}

ServerSettingsScrObj::LoadResult ServerSettingsScrObj::Load(const std::filesystem::path& file) {
    namespace RegularFile = Corvane::DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        // Every read failure is reported as Missing, whatever its reason; only the message tells
        // them apart.
        return Base::Fail(ServerSettingsLoadError::Missing,
                          text.Error().reason == RegularFile::ReadFailure::Missing
                              ? "Cannot read " + file.string()
                              : text.Error().message);
    }
    return FromJson(*text);
}

ServerSettingsScrObj::LoadResult ServerSettingsScrObj::FromJson(const std::string& text) {
    try {
        return Parse(text);
    } catch (const nlohmann::json::exception&) {
        return Base::Fail(ServerSettingsLoadError::Malformed, "The server settings have a wrong value type.");
    }
}

ServerSettingsScrObj::LoadResult ServerSettingsScrObj::FromJson(const std::string& shippedText,
                                                                const std::string& localText) {
    // Merging happens before any defaults are filled in, so a key absent from the local text
    // leaves the shipped value alone. With shipped links A, B and local links B, C the result is
    // A, local B, C.
    auto parsedShipped = ParseObject(shippedText);
    if (!parsedShipped) {
        // Parsing the text again gives its own refusal as the result; the local text is not looked
        // at.
        return FromJson(shippedText);
    }
    const auto local = ParseObject(localText);
    if (!local) {
        return local.Error();
    }
    nlohmann::json& shipped = *parsedShipped;
    for (const auto& [key, value] : local->items()) {
        if (key != "links") {
            // The value is replaced whole, lists included. A local null does not bring back a
            // default: for a key that Parse reads, it makes the merge Malformed.
            shipped[key] = value;
            continue;
        }
        if (!value.is_array()) {
            return Base::Fail(ServerSettingsLoadError::Malformed, "\"links\" is not a list.");
        }
        // Indexing adds a null when the shipped text has no links; it becomes an empty list for
        // the local ones to join.
        nlohmann::json& links = shipped["links"];
        if (!links.is_array()) {
            links = nlohmann::json::array();
        }
        for (const nlohmann::json& link : value) {
            // A local entry that is not an object matches nothing, is appended below, and then
            // makes Parse refuse the merge.
            const auto sameModule = [&](const nlohmann::json& other) {
                return other.is_object() && link.is_object() &&
                       other.value("moduleName", nlohmann::json()) ==
                           link.value("moduleName", nlohmann::json());
            };
            // The whole link is replaced, so a local link without "timeout" gets 0 and not the
            // shipped timeout. Only the first match changes, which is the one GetLinkObject finds;
            // of two local links with one name, the later wins.
            if (const auto found = std::find_if(links.begin(), links.end(), sameModule);
                found != links.end()) {
                *found = link;
            } else {
                links.push_back(link);
            }
        }
    }
    return FromJson(shipped.dump());
}

std::shared_ptr<BaseServerLink> ServerSettingsScrObj::GetLinkObject(const std::string& moduleName) const {
    for (const auto& link : _links) {
        // The constructor takes any list, so null entries are skipped.
        if (link && link->ModuleName() == moduleName) {
            return link;
        }
    }
    return nullptr;
}

std::optional<std::string> ServerSettingsScrObj::GetLink(const std::string& moduleName) const {
    const auto link = GetLinkObject(moduleName);
    // An empty optional means no such module; a listed module with an unset link gives an empty
    // string.
    return link ? std::optional<std::string>(link->GetLink()) : std::nullopt;
}

std::int32_t ServerSettingsScrObj::GetTimeout(const std::string& moduleName) const {
    const auto link = GetLinkObject(moduleName);
    return link ? link->GetTimeout() : -1;
}

std::optional<std::vector<std::int32_t>>
ServerSettingsScrObj::GetRequestDelays(const std::string& moduleName) const {
    const auto link = GetLinkObject(moduleName);
    return link ? link->GetRequestDelays() : std::nullopt;
}

} // namespace Corvane::Net
