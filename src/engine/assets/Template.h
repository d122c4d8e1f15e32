#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/Node.h"

namespace engine {

struct Blueprint;

/// A tree of nodes from which instances are made. It keeps the assets that it names.
class Template : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;

    /// From the JSON of docs/content-formats.md, on any thread. Raises a data Error with its first problem.
    /// A root without a name takes the template's.
    Template(std::string name, std::string_view json, const AssetResolver& resolver = {});

    /// An instance outside the world: its fields are written and no hook has run.
    std::unique_ptr<Node> Build() const;
    /// An instance as the last child of `parent`, or with null as a root of the current scene.
    Node& Instantiate(Node* parent = nullptr) const;

private:
    std::shared_ptr<const Blueprint> mBlueprint;
};

/// The roots of a scene, which may refer to each other. AssetLibrary::LoadScene brings one in by name.
class SceneTemplate : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Scene;

    SceneTemplate(std::string name, std::string_view json, const AssetResolver& resolver = {});

    std::vector<std::unique_ptr<Node>> Build() const;

private:
    std::shared_ptr<const Blueprint> mBlueprint;
};

}  // namespace engine
