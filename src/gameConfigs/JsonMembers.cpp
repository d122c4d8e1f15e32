/*
 * Parses JSON text and copies its members into typed fields, with the library's values passed
 * around as void pointers. ParseObject owns the document and hands a view of its root to a
 * callback; ReadObjects makes a nested view for each array element, linked to its parent.
 * Conversions throw a Mismatch that knows no path, and ReadWith turns it into a data Error that
 * names the place. Views point into the document and at their parents, so they must not be kept
 * after the callback returns.
 */
#include "gameConfigs/JsonMembers.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "sulo.CoreModule/Error.h"

namespace game::data::config {
namespace {

using Json = nlohmann::json;

// The cast is unchecked: the pointer must have been made from a Json.
const Json& AsJson(const void* object) {
    return *static_cast<const Json*>(object);
}

/// What is wrong with a value, and, inside an array, at which element.
struct Mismatch {
    std::string problem;
    std::optional<std::size_t> element;
};

void Convert(const Json& value, std::int32_t& field) {
    // Unsigned is tested first because the library also counts unsigned numbers as integers, and
    // one above the 64-bit signed range would turn negative when read as signed. 2147483648 is
    // rejected here, and 2.0 fails below because it is stored as a floating-point number.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
            throw Mismatch{"the number does not fit 32 bits"};
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            throw Mismatch{"the number does not fit 32 bits"};
        }
    } else {
        throw Mismatch{"an integer is expected"};
    }
    field = static_cast<std::int32_t>(value.get<std::int64_t>());
}

void Convert(const Json& value, float& field) {
    if (!value.is_number()) throw Mismatch{"a number is expected"};
    const auto number = value.get<double>();
    // Checked before the cast, since converting a double outside the float range is undefined.
    // Integers are accepted for float fields too.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        throw Mismatch{"the number does not fit a float"};
    }
    field = static_cast<float>(number);
}

void Convert(const Json& value, std::string& field) {
    if (!value.is_string()) throw Mismatch{"a text is expected"};
    field = value.get_ref<const Json::string_t&>();
}

template <class Element>
void Convert(const Json& value, std::vector<Element>& field) {
    if (!value.is_array()) throw Mismatch{"an array is expected"};
    // Old contents are replaced, not extended. If an element fails, the field is left partly
    // filled.
    field.clear();
    field.reserve(value.size());
    for (std::size_t index = 0; index < value.size(); ++index) {
        try {
            Convert(value[index], field.emplace_back());
        } catch (Mismatch& mismatch) {
            // Caught by reference, so the bare throw passes on the same object with its index set.
            mismatch.element = index;
            throw;
        }
    }
}

// Gives each Convert overload the signature that ReadWith takes as a function pointer.
template <class Field>
void ConvertErased(const void* value, Field& field) {
    Convert(AsJson(value), field);
}

}  // namespace

void JsonMembers::ParseObject(std::string_view jsonText, const Visit& visit) {
    Json document;
    try {
        document = Json::parse(jsonText);
    } catch (const Json::exception& e) {
        // A syntax error, or a number beyond what a double holds.
        throw sulo::Error(sulo::ErrorKind::Data, std::string("not JSON: ") + e.what());
    }
    if (!document.is_object()) throw sulo::Error(sulo::ErrorKind::Data, "the document is not a JSON object");
    // The document is a local, so the root view is valid only during this call. Having no parent,
    // it adds nothing to error paths.
    visit(JsonMembers(&document, nullptr, {}, 0));
}

template <class Field>
void JsonMembers::ReadWith(std::string_view name, Field& field, void (*convert)(const void*, Field&)) const {
    const auto& object = AsJson(mObject);
    const auto found = object.find(name);
    // An absent member and a null one both leave the field as it was, so the defaults of a new row
    // survive.
    if (found == object.end() || found->is_null()) return;
    try {
        convert(&*found, field);
    } catch (const Mismatch& mismatch) {
        // For a vector the place includes the element, as in "items[1]".
        const auto place =
            mismatch.element ? std::string(name) + "[" + std::to_string(*mismatch.element) + "]" : std::string(name);
        Fail(place, mismatch.problem);
    }
}

void JsonMembers::Read(std::string_view name, std::int32_t& field) const {
    ReadWith(name, field, &ConvertErased<std::int32_t>);
}

void JsonMembers::Read(std::string_view name, float& field) const {
    ReadWith(name, field, &ConvertErased<float>);
}

void JsonMembers::Read(std::string_view name, std::string& field) const {
    ReadWith(name, field, &ConvertErased<std::string>);
}

void JsonMembers::Read(std::string_view name, std::vector<std::int32_t>& field) const {
    ReadWith(name, field, &ConvertErased<std::vector<std::int32_t>>);
}

void JsonMembers::Read(std::string_view name, std::vector<float>& field) const {
    ReadWith(name, field, &ConvertErased<std::vector<float>>);
}

void JsonMembers::Read(std::string_view name, std::vector<std::string>& field) const {
    ReadWith(name, field, &ConvertErased<std::vector<std::string>>);
}

void JsonMembers::ReadObjects(std::string_view name, const Visit& visit) const {
    const auto& object = AsJson(mObject);
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_array()) Fail(name, "an array is expected");
    for (std::size_t index = 0; index < found->size(); ++index) {
        const auto& element = (*found)[index];
        // Made before the check so that the error can name the element, as in "data[3]: an object
        // is expected".
        const JsonMembers members(&element, this, name, index);
        if (!element.is_object()) members.Fail({}, "an object is expected");
        visit(members);
    }
}

// Joins the view's path and the member name: the view data[2] and "items[1]" give
// "data[2].items[1]: " and the problem. An empty name blames the view itself. It does not return,
// and callers rely on that.
void JsonMembers::Fail(std::string_view name, std::string_view problem) const {
    auto place = Place();
    if (!name.empty()) place += place.empty() ? std::string(name) : "." + std::string(name);
    throw sulo::Error(sulo::ErrorKind::Data, place + ": " + std::string(problem));
}

// Recurses through the parents up to the root, whose path is empty, so outer names come first.
std::string JsonMembers::Place() const {
    if (!mParent) return {};
    auto place = mParent->Place();
    if (!place.empty()) place += '.';
    return place + std::string(mName) + "[" + std::to_string(mIndex) + "]";
}

}  // namespace game::data::config
