#pragma once

#include "engine/scene/FieldType.h"

namespace engine {

/// What a document says about one field, checked and resolved, so that writing it takes no look-up and cannot fail.
struct Setting {
    /// A node or component of the same template, by its place in the order in which they are made.
    struct Link {
        std::size_t object = 0;
    };

    struct Member;

    struct Binding {
        Link target;
        const Method* method = nullptr;
        std::variant<Value, Link> constant;
    };

    using Members = std::vector<Member>;
    using Elements = std::vector<Setting>;
    using Bindings = std::vector<Binding>;

    void Write(const FieldType& type, void* field, std::span<Object* const> objects = {}) const;

    /// Empty when the field is to keep its default.
    std::variant<std::monostate, Value, Link, Members, Elements, Bindings> content;
};

struct Setting::Member {
    void Write(void* owner, std::span<Object* const> objects) const {
        setting.Write(*field->type, field->address(owner), objects);
    }

    const Field* field = nullptr;
    Setting setting;
};

}  // namespace engine
