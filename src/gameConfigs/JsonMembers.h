#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game::data::config {

/// The members of one JSON object, read by exact name into the kinds of field that a table row has. A member that is
/// absent or null leaves the field at zero or empty; one of the wrong kind, or a number that does not fit, raises a
/// data Error that names its place in the document.
class JsonMembers {
public:
    using Visit = std::function<void(const JsonMembers&)>;

    /// Raises a data Error when the text is not JSON or not an object.
    static void ParseObject(std::string_view jsonText, const Visit& visit);

    void Read(std::string_view name, std::int32_t& field) const;
    void Read(std::string_view name, float& field) const;
    void Read(std::string_view name, std::string& field) const;
    void Read(std::string_view name, std::vector<std::int32_t>& field) const;
    void Read(std::string_view name, std::vector<float>& field) const;
    void Read(std::string_view name, std::vector<std::string>& field) const;
    /// Each element of the array, which must be objects, in order.
    void ReadObjects(std::string_view name, const Visit& visit) const;

private:
    JsonMembers(const void* object, const JsonMembers* parent, std::string_view name, std::size_t index)
        : mObject(object), mParent(parent), mName(name), mIndex(index) {}

    template <class Field>
    void ReadWith(std::string_view name, Field& field, void (*convert)(const void*, Field&)) const;
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    std::string Place() const;

    const void* mObject;
    const JsonMembers* mParent;
    std::string_view mName;
    std::size_t mIndex;
};

}  // namespace game::data::config
