#include "engine/assets/Setting.h"

namespace engine {
namespace {

std::vector<Handler> MakeHandlers(const Setting::Bindings& bindings, std::span<Object* const> objects) {
    std::vector<Handler> handlers;
    handlers.reserve(bindings.size());
    for (const auto& [target, method, constant] : bindings) {
        const auto* link = std::get_if<Setting::Link>(&constant);
        handlers.push_back({Lasting(objects[target.object]), method,
                            link ? Lasting(objects[link->object]) : std::get<Value>(constant)});
    }
    return handlers;
}

}  // namespace

void Setting::Write(const FieldType& type, void* field, std::span<Object* const> objects) const {
    if (const auto* value = std::get_if<Value>(&content)) {
        type.As<ValueType>().Set(field, *value);
    } else if (const auto* link = std::get_if<Link>(&content)) {
        type.As<ValueType>().Set(field, Lasting(objects[link->object]));
    } else if (const auto* members = std::get_if<Members>(&content)) {
        for (const Member& member : *members) member.Write(field, objects);
    } else if (const auto* elements = std::get_if<Elements>(&content)) {
        const auto& list = type.As<ListType>();
        list.Reset(field, elements->size());
        for (std::size_t i = 0; i < elements->size(); ++i) {
            (*elements)[i].Write(list.Element(), list.At(field, i), objects);
        }
    } else if (const auto* bindings = std::get_if<Bindings>(&content)) {
        type.As<EventType>().Add(field, MakeHandlers(*bindings, objects));
    }
}

}  // namespace engine
