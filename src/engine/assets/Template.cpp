#include "engine/assets/Template.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/DocumentReader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::shared_ptr<const Blueprint> ReadBlueprint(const Asset& asset, std::string_view json,
                                               const AssetResolver& resolver) {
    DocumentReader reader(json, resolver);
    Blueprint blueprint = Blueprint::Read(asset.Kind(), reader);
    reader.RaiseProblems();
    if (asset.Kind() == AssetKind::Template && blueprint.nodes[0].name.empty()) blueprint.nodes[0].name = asset.Name();
    return std::make_shared<Blueprint>(std::move(blueprint));
}

}  // namespace

Template::Template(std::string name, std::string_view json, const AssetResolver& resolver)
    : Asset(kKind, std::move(name)), mBlueprint(ReadBlueprint(*this, json, resolver)) {}

std::unique_ptr<Node> Template::Build() const {
    return std::move(mBlueprint->Build().front());
}

Node& Template::Instantiate(Node* parent) const {
    return parent ? parent->Adopt(Build()) : World::Instance().CurrentScene().Adopt(Build());
}

SceneTemplate::SceneTemplate(std::string name, std::string_view json, const AssetResolver& resolver)
    : Asset(kKind, std::move(name)), mBlueprint(ReadBlueprint(*this, json, resolver)) {}

std::vector<std::unique_ptr<Node>> SceneTemplate::Build() const {
    return mBlueprint->Build();
}

}  // namespace engine
