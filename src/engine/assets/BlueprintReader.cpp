/*
 * Reads the JSON of a template or a scene into the flat node list of a Blueprint. The first pass
 * walks the tree, gives each node and component its object number, collects the ids and sets aside
 * the component fields. Only then are those fields read, so a reference may name a node that
 * stands further down. References and event handlers come back from the document reader through
 * the Wiring callbacks, which turn '$id' texts into object numbers. Faults are reported to the
 * reader along with the current place, and reading goes on, so that one run can gather several.
 */
#include <map>

#include "engine/assets/Blueprint.h"
#include "engine/assets/DocumentReader.h"
#include "engine/scene/FieldTypeOf.h"
#include "engine/scene/Fields.h"

namespace engine {

// Stands outside the unnamed namespace because Boost.Describe needs it in the namespace that
// encloses the described type.
BOOST_DESCRIBE_STRUCT(RectNode::Layout, (), (anchorMin, anchorMax, pivot, position, sizeDelta))

namespace {

using Step = DocumentReader::Step;
using Link = Setting::Link;

constexpr std::size_t kMostComponentsOnNode = 64;

// What a node says about itself, apart from its components and children. The initial values hold
// for keys that the document leaves out.
struct NodeRecord {
    std::string name;
    std::string id;
    std::string tag;
    // Optional, so that a node without a layer can be told from one that asks for the default
    // layer.
    std::optional<Layer> layer;
    bool shown = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::optional<RectNode::Layout> rect;

    DAVO_FIELDS(NodeRecord, name, id, tag, layer, shown, position, rotation, scale, rect)
};

struct ComponentRecord {
    std::string component;
    bool enabled = true;

    DAVO_FIELDS(ComponentRecord, component, enabled)
};

// The long form of a handler. Its 'with' key is not listed here because its type depends on the
// method that gets chosen.
struct HandlerRecord {
    std::string call;
    std::string on;

    DAVO_FIELDS(HandlerRecord, call, on)
};

// Gives a shared null for an absent key, and also when the JSON is no object, so callers can treat
// a missing member like an explicit null. The static keeps the returned reference valid.
const Json& MemberOf(const Json& json, const char* key) {
    static const Json kNull;
    return json.contains(key) ? json.at(key) : kNull;
}

// Node types are not in the component registry, so their one relation, that a RectNode is a Node,
// is spelled out here.
bool IsA(const std::type_info& type, const std::type_info& base) {
    if (type == base || (type == typeid(RectNode) && base == typeid(Node))) return true;
    const ComponentType* component = ComponentType::Find(type);
    return component && component->IsA(base);
}

// Tells whether an event value may be handed to a method parameter. Widening is allowed one way
// only: an integer passes as a float and an enum as an integer, but not the reverse. A reference
// passes when its class is the wanted one or derives from it. Other kinds need the very same type
// object.
bool CanPass(const FieldType* value, const FieldType* parameter) {
    const FieldKind kind = value->Kind();
    switch (parameter->Kind()) {
        case FieldKind::Integer: return kind == FieldKind::Integer || kind == FieldKind::Enum;
        case FieldKind::Float: return kind == FieldKind::Integer || kind == FieldKind::Float;
        case FieldKind::Reference:
            return kind == FieldKind::Reference &&
                   IsA(value->As<ReferenceType>().Target(), parameter->As<ReferenceType>().Target());
        default: return value == parameter;
    }
}

/// Reads the nodes and components first, and their fields when all ids are known.
class BlueprintReader final : private DocumentReader::Wiring {
public:
    explicit BlueprintReader(DocumentReader& reader) : mReader(reader) {}

    // Good for one call, since it moves the blueprint out. A root that is no object gives a
    // blueprint without nodes.
    Blueprint Read(AssetKind kind) {
        const Json& root = mReader.Root();
        if (!root.is_object()) return {};

        if (kind == AssetKind::Scene) {
            for (const auto& [key, value] : root.get_ref<const Json::object_t&>()) {
                const Step step(mReader, key);
                if (key != "roots") mReader.Complain("unknown field '{0}'", key);
            }
            // A scene has no node of its own at the top, so each of its roots starts without a
            // parent. A template is itself the one root.
            ForEachRecord(root, "roots", [&](const Json& node) { AddTree(node, std::nullopt); });
        } else {
            AddTree(root, std::nullopt);
        }
        // Has to come after the whole tree: by now every id is in mIds and every component has its
        // object number.
        for (const UnreadFields& fields : mUnreadFields) ReadFields(fields);
        return std::move(mBlueprint);
    }

private:
    // The fields of one component, kept for the second pass. Node and component are indices, as
    // pointers into the plans would break when the vectors grow.
    struct UnreadFields {
        std::size_t node = 0;
        std::size_t component = 0;
        // Points into the reader's document, which therefore has to stay unchanged until the
        // fields are read.
        const Json* json = nullptr;
        // Where the fields stand, so that problems found in the second pass are still reported at
        // the right spot.
        std::string place;
    };

    /// What "$id" or "$id:Class" names.
    struct Address {
        std::size_t node = 0;
        // Null for a plain '$id', where the field or the handler decides which component fits.
        const ComponentType* only = nullptr;
    };

    // An absent or null list counts as empty. An element that is no object is reported and
    // skipped, and the rest are still visited.
    template <class Visit>
    void ForEachRecord(const Json& owner, const char* key, Visit visit) {
        const Json& list = MemberOf(owner, key);
        const Step step(mReader, key);
        if (list.is_null() || !mReader.Expect(list.is_array(), "a list")) return;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Step elementStep(mReader, i);
            if (mReader.Expect(list[i].is_object(), "a record")) visit(list[i]);
        }
    }

    // Fills a record through its described fields. The keys in the second argument are passed over
    // here, because the caller reads them itself and they would otherwise be looked up as fields
    // of the record.
    template <class Record>
    Record ReadRecord(const Json& json, std::initializer_list<std::string_view> keysReadElsewhere) {
        const auto& type = FieldTypeOf<Record>().template As<RecordType>();
        Setting::Members members;
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            if (std::ranges::count(keysReadElsewhere, key) == 0) {
                mReader.ReadMember(members, type.FindField(key), key, value);
            }
        }
        Record record;
        Setting{std::move(members)}.Write(type, &record);
        return record;
    }

    // Adds a node and then, depth first, everything below it. This order puts parents before their
    // children in the list, as Build needs.
    void AddTree(const Json& json, std::optional<std::size_t> parent) {
        auto record = ReadRecord<NodeRecord>(json, {"components", "children"});
        const std::size_t node = mBlueprint.nodes.size();
        // The first holder of an id keeps it; a second one is reported. Nodes without an id are
        // not entered, so any number of them may exist.
        if (!record.id.empty() && !mIds.emplace(record.id, node).second) {
            const Step step(mReader, "id");
            mReader.Complain("the id '{0}' is taken", record.id);
        }

        // The object number is taken before the components are read, so they get the numbers right
        // after it: a root with two components is object 0, they are 1 and 2, and its first child
        // is 3. A node without a layer takes that of its parent, whose own layer is already
        // settled, so a layer carries down through any depth.
        mBlueprint.nodes.push_back({
            .parent = parent,
            .object = mBlueprint.objectCount++,
            .name = std::move(record.name),
            .tag = std::move(record.tag),
            .layer = record.layer.value_or(parent ? mBlueprint.nodes[*parent].layer : Layer::kDefault),
            .isShown = record.shown,
            .position = record.position,
            .rotation = EulerRotation(record.rotation),
            .scale = record.scale,
            .rect = record.rect,
        });
        // Components go before children because AddComponent works on the last node in the list,
        // which a child would replace.
        ForEachRecord(json, "components", [&](const Json& component) { AddComponent(component); });
        ForEachRecord(json, "children", [&](const Json& child) { AddTree(child, node); });
    }

    void AddComponent(const Json& json) {
        const auto record = ReadRecord<ComponentRecord>(json, {"fields"});
        const ComponentType* type = FindCreatable(record.component);
        auto& components = mBlueprint.nodes.back().components;
        // A component that is turned down here is neither listed nor counted, which keeps the
        // object numbers in step with the plans. The check comes before the new one is added, so
        // the 64th still fits and the 65th does not.
        if (!type || !mReader.Expect(components.size() < kMostComponentsOnNode, "fewer components on a node")) return;

        const Json& fields = MemberOf(json, "fields");
        const Step step(mReader, "fields");
        if (!fields.is_null() && mReader.Expect(fields.is_object(), "a record")) {
            // The current size of the list is the index that this component gets a few lines
            // below, so this must run before it is added.
            mUnreadFields.push_back({mBlueprint.nodes.size() - 1, components.size(), &fields, mReader.Place()});
        }
        components.push_back({type, record.enabled});
        ++mBlueprint.objectCount;
    }

    // Tells two failures apart: a class that is not known, and one that is known but cannot be
    // created from a document.
    const ComponentType* FindCreatable(std::string_view name) {
        const ComponentType* type = ComponentType::Find(name);
        if (type && type->CanCreate()) return type;
        const Step step(mReader, "component");
        mReader.Complain(type ? "'{0}' cannot be made from data" : "unknown component '{0}'", name);
        return nullptr;
    }

    // Sets the node, from which handlers without a target are searched, and the saved place before
    // any member is read.
    void ReadFields(const UnreadFields& fields) {
        mNode = fields.node;
        mReader.SetPlace(fields.place);
        auto& plan = mBlueprint.nodes[mNode].components[fields.component];
        for (const auto& [key, value] : fields.json->get_ref<const Json::object_t&>()) {
            mReader.ReadMember(plan.fields, plan.type->FindField(key), key, value, this);
        }
    }

    // Splits '$door:Lever' into the id 'door' and the class 'Lever'. Without a colon the whole
    // rest is the id. Anything unknown is reported here, so callers can just give up on an empty
    // result.
    std::optional<Address> ReadAddress(std::string_view text) {
        if (!mReader.Expect(text.starts_with('$'), "a reference, as '$id' or '$id:Class'")) return std::nullopt;
        const auto colon = text.find(':');
        const std::string_view id = text.substr(0, colon).substr(1);
        const auto node = mIds.find(id);
        if (node == mIds.end()) {
            mReader.Complain("unknown id '{0}'", id);
            return std::nullopt;
        }
        if (colon == text.npos) return Address{node->second};

        if (const ComponentType* only = ComponentType::Find(text.substr(colon + 1))) return Address{node->second, only};
        mReader.Complain("unknown component '{0}'", text.substr(colon + 1));
        return std::nullopt;
    }

    /// The first component there whose class `matches`.
    template <class Matches>
    std::optional<Link> FindComponent(Address address, Matches matches) const {
        const auto& node = mBlueprint.nodes[address.node];
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            const ComponentType& type = *node.components[i].type;
            // A class in the address admits its derived classes too. The link counts from the
            // node: with the node at object 4, its second component has i = 1 and is object 6.
            if ((!address.only || type.IsA(address.only->Type())) && matches(type)) return Link{node.object + 1 + i};
        }
        return std::nullopt;
    }

    // Resolves a reference against the class that the field wants. A JSON value that is no string
    // becomes an empty text, which ReadAddress reports.
    Setting ReadReference(const ReferenceType& type, const Json& json) override {
        const std::string text = json.is_string() ? json.get<std::string>() : "";
        const auto address = ReadAddress(text);
        if (!address) return {};

        const auto& node = mBlueprint.nodes[address->node];
        const std::type_info& target = type.Target();
        // A plain '$id' means the node itself when the field takes a node, and otherwise its first
        // fitting component. A RectNode field fits only a node that has a rect.
        if (!address->only && IsA(node.rect ? typeid(RectNode) : typeid(Node), target)) return {Link{node.object}};
        if (const auto link = FindComponent(*address, [&](const ComponentType& found) { return found.IsA(target); })) {
            return {*link};
        }

        // Only serves the message: it names the missing component class, or else says what kind of
        // target was looked for.
        const ComponentType* wanted = ComponentType::Find(target);
        const std::string_view otherwise = target == typeid(RectNode) ? "rect" : "target that fits the field";
        mReader.Complain("'{0}' has no {1}", text, wanted ? wanted->Name() : otherwise);
        return {};
    }

    // Takes one handler or a list of them. An empty list gives no bindings, and a faulty handler
    // is left out while the others are still read.
    Setting ReadHandlers(const EventType& type, const Json& json) override {
        Setting::Bindings bindings;
        if (!json.is_array()) AddBinding(bindings, type, json);
        for (std::size_t i = 0; json.is_array() && i < json.size(); ++i) {
            const Step step(mReader, i);
            AddBinding(bindings, type, json[i]);
        }
        return {std::move(bindings)};
    }

    void AddBinding(Setting::Bindings& bindings, const EventType& event, const Json& json) {
        if (!mReader.Expect(json.is_string() || json.is_object(), "a handler, as its name or a record")) return;
        // A bare string is short for a record with only 'call'. It has no 'with' member either, so
        // the lookup below finds null and the event's own values are used.
        const auto record =
            json.is_string() ? HandlerRecord{json.get<std::string>()} : ReadRecord<HandlerRecord>(json, {"with"});

        std::vector<const Method*> overloads;
        const auto target = FindHandler(record, overloads);
        if (!target) return;

        Setting::Binding binding{*target};
        if (const Json& constant = MemberOf(json, "with"); !constant.is_null()) {
            const Step step(mReader, "with");
            BindConstant(binding, overloads, constant);
        } else {
            BindEventValues(binding, overloads, event.ValueTypes());
        }
        bindings.push_back(std::move(binding));
    }

    std::optional<Link> FindHandler(const HandlerRecord& record, std::vector<const Method*>& overloads) {
        // Leaves the methods of the component it accepts in `overloads`. As the search stops at
        // the first match, they belong to the component that is linked.
        const auto listsIt = [&](const ComponentType& type) {
            overloads = type.FindMethods(record.call);
            return !overloads.empty();
        };

        if (record.on.empty()) {
            // Without a target the search climbs from the node that holds the fields to the root,
            // and the nearest component that lists the method wins.
            for (std::optional node = mNode; node; node = mBlueprint.nodes[*node].parent) {
                if (const auto link = FindComponent({*node}, listsIt)) return link;
            }
            mReader.Complain("unknown handler '{0}': no component on this node or above it lists it", record.call);
            return std::nullopt;
        }

        const Step step(mReader, "on");
        const auto address = ReadAddress(record.on);
        if (!address) return std::nullopt;
        const auto link = FindComponent(*address, listsIt);
        if (!link) mReader.Complain("unknown handler '{0}': no component of '{1}' lists it", record.call, record.on);
        return link;
    }

    /// Takes the first overload that the constant fits.
    void BindConstant(Setting::Binding& binding, std::span<const Method* const> overloads, const Json& json) {
        const std::size_t earlierProblems = mReader.Problems().size();
        for (const Method* method : overloads) {
            // A constant can fill just one parameter, so overloads with any other count are passed
            // over.
            if (method->parameters.size() != 1 || !method->parameters[0]->IsValue()) continue;
            // Drops the complaints of the previous attempt. Problems from before this call are
            // kept, and a later overload that fits leaves no trace of the earlier failures.
            mReader.Problems().resize(earlierProblems);
            const Setting constant = mReader.Read(*method->parameters[0], json, this);
            if (mReader.Problems().size() > earlierProblems) continue;

            binding.method = method;
            if (const auto* link = std::get_if<Link>(&constant.content)) binding.constant = *link;
            if (const auto* value = std::get_if<Value>(&constant.content)) binding.constant = *value;
            return;
        }
        // When overloads were tried and failed, the complaints of the last attempt already explain
        // why, and nothing is added.
        if (mReader.Problems().size() == earlierProblems) mReader.Complain("{0} takes no constant", overloads[0]->name);
    }

    /// Takes the overload that uses the most of them.
    void BindEventValues(Setting::Binding& binding, std::span<const Method* const> overloads,
                         std::span<const FieldType* const> values) {
        for (const Method* method : overloads) {
            const std::size_t count = method->parameters.size();
            // The parameters must match the first values in order, and the rest are ignored. The
            // count is checked first because `first` must not go beyond the span. When an event
            // gives an integer and a string, an overload with one float parameter fits, and so
            // does one without parameters; the former is taken.
            if (count > values.size() || !std::ranges::equal(values.first(count), method->parameters, CanPass)) {
                continue;
            }
            // On a tie the overload that is listed earlier stays.
            if (!binding.method || count > binding.method->parameters.size()) binding.method = method;
        }
        if (!binding.method) mReader.Complain("{0} takes something that this event does not give", overloads[0]->name);
    }

    DocumentReader& mReader;
    Blueprint mBlueprint;
    // From id to index in the node list. The transparent comparison allows lookups by string_view
    // without making a string.
    std::map<std::string, std::size_t, std::less<>> mIds;
    std::vector<UnreadFields> mUnreadFields;
    /// The node whose fields are being read.
    std::size_t mNode = 0;
};

}  // namespace

Blueprint Blueprint::Read(AssetKind kind, DocumentReader& reader) {
    return BlueprintReader(reader).Read(kind);
}

}  // namespace engine
