#include "engine/assets/DocumentReader.h"

#include "engine/scene/FieldTypeOf.h"
#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

constexpr std::size_t kMostBytes = 16 << 20;
constexpr std::size_t kMostValues = 500'000;
constexpr int kMostLevels = 96;

/// Looked at before parsing. Whatever then walks the document, or is built from it, is bounded by these limits.
bool IsWithinLimits(std::string_view text) {
    if (text.size() > kMostBytes) return false;
    std::size_t values = 0;
    int level = 0;
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char unit = text[i];
        if (unit == '"') isQuoted = !isQuoted;
        if (unit == '\\') ++i;
        if (isQuoted) continue;

        const bool opens = unit == '[' || unit == '{';
        if (unit == ']' || unit == '}') --level;
        if (opens && ++level > kMostLevels) return false;
        if ((opens || unit == ',') && ++values > kMostValues) return false;
    }
    return true;
}

Value ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return {};
    const bool isHuge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() || isHuge) return json.get<double>();
    return json.get<std::int64_t>();
}

std::string_view Expectation(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "true or false";
        case FieldKind::Integer: return "a whole number within the field's range";
        case FieldKind::Float: return "a number";
        case FieldKind::Named: return "a name that the program defines";
        default: return "a text";
    }
}

}  // namespace

DocumentReader::Step::Step(DocumentReader& reader, std::string_view key)
    : mPlace(reader.mPlace), mLength(mPlace.size()) {
    mPlace += '/';
    for (const char unit : key) {
        if (unit == '~' || unit == '/') {
            mPlace += unit == '~' ? "~0" : "~1";
        } else {
            mPlace += unit;
        }
    }
}

DocumentReader::DocumentReader(std::string_view text, AssetResolver resolver) : mResolver(std::move(resolver)) {
    if (!IsWithinLimits(text)) {
        Complain("the document is too large or too deeply nested");
        return;
    }
    try {
        mRoot = Json::parse(text);
        Expect(mRoot.is_object(), "a record");
    } catch (const Json::exception& error) {
        Complain("the document is not JSON: {0}", error.what());
    }
}

bool DocumentReader::Expect(bool holds, std::string_view what) {
    if (!holds) Complain("expected {0}", what);
    return holds;
}

void DocumentReader::RaiseProblems() const {
    if (mProblems.empty()) return;
    const auto& [place, message] = mProblems.front();
    throw sulo::Error(sulo::ErrorKind::Data, place.empty() ? message : sulo::Format("{0}: {1}", place, message));
}

Setting DocumentReader::Read(const FieldType& type, const Json& json, Wiring* wiring) {
    if (type.Kind() == FieldKind::Optional) {
        if (json.is_null()) return {Setting::Elements()};
        return {Setting::Elements{Read(type.As<ListType>().Element(), json, wiring)}};
    }
    if (json.is_null()) return {};

    switch (type.Kind()) {
        case FieldKind::Enum: return ReadEnum(type.As<EnumType>(), json);
        case FieldKind::Layers: return ReadLayers(json);
        case FieldKind::Asset: return ReadAsset(type.As<AssetType>(), json);
        case FieldKind::Record: return ReadRecord(type.As<RecordType>(), json, wiring);
        case FieldKind::List: return ReadList(type.As<ListType>(), json, wiring);
        case FieldKind::Reference:
        case FieldKind::Event:
            if (!Expect(wiring != nullptr, "nothing: only a template can set this field")) return {};
            return type.Kind() == FieldKind::Event ? wiring->ReadHandlers(type.As<EventType>(), json)
                                                   : wiring->ReadReference(type.As<ReferenceType>(), json);
        default: return ReadPlainValue(type.As<ValueType>(), json);
    }
}

void DocumentReader::ReadMember(Setting::Members& members, const Field* field, std::string_view key, const Json& json,
                                Wiring* wiring) {
    const Step step(*this, key);
    if (field) {
        members.push_back({field, Read(*field->type, json, wiring)});
    } else {
        Complain("unknown field '{0}'", key);
    }
}

Setting DocumentReader::ReadPlainValue(const ValueType& type, const Json& json) {
    Value value = ToValue(json);
    if (!Expect(type.Accepts(value), Expectation(type.Kind()))) return {};
    return {std::move(value)};
}

Setting DocumentReader::ReadEnum(const EnumType& type, const Json& json) {
    std::string names;
    for (const auto& [name, value] : type.Enumerators()) {
        if (json.is_string() && json.get_ref<const std::string&>() == name) return {Value(value)};
        sulo::AppendFormat(names, names.empty() ? "{0}" : ", {0}", name);
    }
    Complain("expected one of {0}", names);
    return {};
}

Setting DocumentReader::ReadLayers(const Json& json) {
    if (json == "all") return {Value(LayerMask::All())};
    if (!Expect(json.is_array(), "a list of layers, or 'all'")) return {};

    std::vector<Layer> layers;
    const FieldType& listType = FieldTypeOf<decltype(layers)>();
    Read(listType, json).Write(listType, &layers);
    LayerMask mask;
    for (const Layer layer : layers) mask = mask | layer;
    return {Value(mask)};
}

Setting DocumentReader::ReadAsset(const AssetType& type, const Json& json) {
    AssetReference reference{mPlace, type.Target(), {}, json.is_string() ? json.get<std::string>() : ""};
    if (const auto colon = reference.name.find(':'); colon != std::string::npos) {
        reference.bundle = reference.name.substr(0, colon);
        reference.name.erase(0, colon + 1);
    }
    if (reference.name.empty()) {
        Complain("expected the name of the {0}, as 'name' or 'bundle:name'", reference.kind);
        return {};
    }

    Value asset = mResolver ? mResolver(reference) : nullptr;
    if (!Expect(type.Accepts(asset), "an asset that the program makes itself")) return {};
    return {std::move(asset)};
}

Setting DocumentReader::ReadColor(const RecordType& type, const std::string& text) {
    auto color = Color::Parse(text);
    if (!Expect(color.has_value(), "a colour, such as '#RRGGBB'")) return {};

    Setting::Members channels;
    for (const Field& field : type.Fields()) {
        channels.push_back({&field, {field.type->As<ValueType>().Get(field.address(&*color))}});
    }
    return {std::move(channels)};
}

Setting DocumentReader::ReadRecord(const RecordType& type, const Json& json, Wiring* wiring) {
    if (json.is_string() && &type == &FieldTypeOf<Color>()) return ReadColor(type, json.get<std::string>());

    const auto fields = type.Fields();
    Setting::Members members;
    if (json.is_object()) {
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            ReadMember(members, type.FindField(key), key, value, wiring);
        }
    } else if (fields.size() == 1 && fields[0].type->Kind() == FieldKind::List) {
        members.push_back({fields.data(), Read(*fields[0].type, json, wiring)});
    } else if (json.is_array() && json.size() <= fields.size()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadMember(members, &fields[i], std::to_string(i), json[i], wiring);
        }
    } else {
        Complain("expected a record, or a list of up to {0} values", fields.size());
    }
    return {std::move(members)};
}

Setting DocumentReader::ReadList(const ListType& type, const Json& json, Wiring* wiring) {
    if (!Expect(json.is_array(), "a list")) return {};
    if (json.size() > type.MaxSize()) {
        Complain("expected a list of up to {0} values", type.MaxSize());
        return {};
    }

    Setting::Elements elements;
    elements.reserve(json.size());
    for (const Json& element : json) {
        const Step step(*this, elements.size());
        elements.push_back(Read(type.Element(), element, wiring));
    }
    return {std::move(elements)};
}

}  // namespace engine
