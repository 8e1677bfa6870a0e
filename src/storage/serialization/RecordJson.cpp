/*
 * Carries out the operations on the JSON library's document that the templates of the header call
 * while they walk a record. Writers overwrite the node they get, while Member and Append hand back
 * a child for the walk to fill next. Readers test a node's kind before they convert it and report
 * a mismatch through Wrong, with the path the walk has built so far. Numeric dictionary keys are
 * turned into number documents first, so that they pass the same range checks as number values.
 */
#include "storage/serialization/RecordJson.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace Corvane::Serialization::JsonDetail {

void SetNull(Document& out) {
    out = nullptr;
}

void SetBool(Document& out, bool value) {
    out = value;
}

void SetSigned(Document& out, std::int64_t value) {
    out = value;
}

void SetUnsigned(Document& out, std::uint64_t value) {
    out = value;
}

void SetFloat(Document& out, double value) {
    out = value;
}

void SetText(Document& out, const std::string& value) {
    out = value;
}

void SetObject(Document& out) {
    out = Document::object();
}

void SetList(Document& out) {
    out = Document::array();
}

// An ordered_json keeps its members in a vector, so adding a key can move the earlier ones. Fill
// the returned member before asking for another one of the same object.
Document& Member(Document& out, const std::string& key) {
    return out[key];
}

Document& Append(Document& out) {
    out.push_back(nullptr);
    return out.back();
}

// An empty path means the root, where FromJson starts: a list in place of a record gives "the
// document: expected an object".
void Wrong(const std::string& where, const std::string& wanted) {
    throw JsonShapeError((where.empty() ? std::string("the document") : where) + ": expected " + wanted);
}

bool ReadBool(const Document& json, const std::string& where) {
    if (!json.is_boolean()) {
        Wrong(where, "true or false");
    }
    return json.get<bool>();
}

std::string ReadText(const Document& json, const std::string& where) {
    if (!json.is_string()) {
        Wrong(where, "a text");
    }
    return json.get<std::string>();
}

// Whole numbers count as numbers too, so 3 is read as 3.0.
float ReadFloat(const Document& json, const std::string& where) {
    if (!json.is_number()) {
        Wrong(where, "a number");
    }
    return json.get<float>();
}

double ReadDouble(const Document& json, const std::string& where) {
    if (!json.is_number()) {
        Wrong(where, "a number");
    }
    return json.get<double>();
}

namespace {

[[noreturn]] void WrongWholeNumber(const std::string& where, const std::string& min, const std::string& max) {
    Wrong(where, "a whole number from " + min + " to " + max);
}

} // namespace

// The unsigned test must come first, because is_number_integer is also true for unsigned numbers.
// That branch compares with max alone, so min must not be above 0 and max not negative. For an
// 8-bit field 200 fails against 127, -5 takes the second branch, and 3.0 fits neither and throws.
std::int64_t ReadSigned(const Document& json, const std::string& where, std::int64_t min, std::int64_t max) {
    if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(max)) {
            return static_cast<std::int64_t>(n);
        }
    } else if (json.is_number_integer()) {
        const auto n = json.get<std::int64_t>();
        if (n >= min && n <= max) {
            return n;
        }
    }
    WrongWholeNumber(where, std::to_string(min), std::to_string(max));
}

std::uint64_t ReadUnsigned(const Document& json, const std::string& where, std::uint64_t max) {
    if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n <= max) {
            return n;
        }
    } else if (json.is_number_integer()) {
        const auto n = json.get<std::int64_t>();
        // Keys from KeyNumber arrive here, as they are stored signed. The sign is tested before
        // the cast, which would turn -1 into 18446744073709551615.
        if (n >= 0 && static_cast<std::uint64_t>(n) <= max) {
            return static_cast<std::uint64_t>(n);
        }
    }
    WrongWholeNumber(where, "0", std::to_string(max));
}

namespace {

// The whole number a key's text is, as a document; none when it is no
// number or has more after it.
std::optional<Document> KeyNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long n = std::stoll(text, &used);
        // For "12x" stoll stops after 2 of 3 characters, so the text is refused; text without
        // digits throws and ends up as none too.
        if (used == text.size()) {
            return Document(n);
        }
    } catch (const std::logic_error&) {
    }
    return std::nullopt;
}

} // namespace

std::int64_t SignedKey(const std::string& text, const std::string& where, std::int64_t min,
                       std::int64_t max) {
    const auto number = KeyNumber(text);
    if (!number) {
        Wrong(where, "keys that are whole numbers");
    }
    return ReadSigned(*number, where, min, max);
}

std::uint64_t UnsignedKey(const std::string& text, const std::string& where, std::uint64_t max) {
    const auto number = KeyNumber(text);
    if (!number) {
        Wrong(where, "keys that are whole numbers");
    }
    return ReadUnsigned(*number, where, max);
}

bool IsNull(const Document& json) {
    return json.is_null();
}

void RequireObject(const Document& json, const std::string& where) {
    if (!json.is_object()) {
        Wrong(where, "an object");
    }
}

void RequireList(const Document& json, const std::string& where) {
    if (!json.is_array()) {
        Wrong(where, "a list");
    }
}

const Document* Find(const Document& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

std::size_t Count(const Document& list) {
    return list.size();
}

// The index is not checked here; the caller keeps it below Count.
const Document& Element(const Document& list, std::size_t index) {
    return list[index];
}

// The keys are copies, but the values point into the object, which must outlive the result and
// stay unchanged meanwhile.
std::vector<std::pair<std::string, const Document*>> Members(const Document& object) {
    std::vector<std::pair<std::string, const Document*>> members;
    members.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) {
        members.emplace_back(it.key(), &*it);
    }
    return members;
}

} // namespace Corvane::Serialization::JsonDetail
