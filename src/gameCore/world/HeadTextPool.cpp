/*
 * Hands out text labels that are children of one node, with a label's shown state as the sole
 * record of whether it is taken. Aquire looks for a hidden child and falls back on MakeLabel;
 * Recycle and Clear free labels by hiding them through HeadText::Show. Because nothing else marks
 * a label as taken, a caller has to show it before the next Aquire, or that call returns the same
 * label.
 */
#include "gameCore/world/HeadTextPool.h"

#include "engine/base/Log.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "gameCore/world/HeadText.h"

namespace game {

namespace {

/// The name line sits just over the head of a figure of the art's size, which stands this far under the label, and
/// the title line over the name line; in the units of the labels' node.
constexpr float kNameHeight = 0.34F;
// A starting height: HeadText::Show later puts the title at the name's height plus the name text's
// preferred height, so a text 0.25 high gives 0.34 + 0.25 = 0.59.
constexpr float kTittleHeight = 0.6F;
constexpr float kLabelPixelsPerUnit = 70;

}  // namespace

DAVO_COMPONENT(HeadTextPool, engine::Component);

void HeadTextPool::OnCreated() {
    if (sInstance && sInstance.Get() != this) engine::Log::Error("{0} is Singleton!", "HeadTextPool");
    sInstance = this;
}

void HeadTextPool::OnDestroyed() {
    // A pool created later takes over sInstance, and the end of the older one must not clear that.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void HeadTextPool::SetPrototype(engine::Node* prototype) {
    mPrototype = prototype;
}

HeadText* HeadTextPool::Aquire() {
    const auto children = GetNode().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->IsShown()) continue;
        if (auto* label = (*child)->GetComponent<HeadText>()) return label;
    }
    return &MakeLabel();
}

void HeadTextPool::Recycle(HeadText* e) {
    if (e) e->Show(std::nullopt);
}

void HeadTextPool::Clear() {
    const auto children = GetNode().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* label = (*child)->GetComponent<HeadText>()) label->Show(std::nullopt);
    }
}

HeadText& HeadTextPool::MakeLabel() {
    if (mPrototype) {
        auto copy = engine::Clone(*mPrototype);
        copy->SetShown(false);
        copy->SetLocalPosition(engine::Vec3(0));
        copy->SetLocalRotation(engine::kNoRotation);
        engine::Node& node = GetNode().Adopt(std::move(copy));
        if (auto* label = node.GetComponent<HeadText>()) return *label;
        node.Destroy();
        engine::Log::Error("The head text prototype {0} has no HeadText", mPrototype->Name());
        // Dropped once its name is logged, so later labels go straight to the plain build instead
        // of failing again.
        mPrototype = nullptr;
    }
    auto made = std::make_unique<engine::Node>("headText");
    made->SetLayer(GetNode().GetLayer());
    made->SetShown(false);
    const auto addLine = [&made](std::string name, engine::Vec3 place) -> engine::WorldText& {
        auto& line = made->AddChild(std::move(name));
        line.SetLocalPosition(place);
        auto& text = line.AddComponent<engine::WorldText>();
        text.SetPixelsPerUnit(kLabelPixelsPerUnit);
        return text;
    };
    engine::WorldText& name = addLine("name", {0, kNameHeight, 0});
    engine::WorldText& tittle = addLine("tittle", {0, kTittleHeight, 0});
    auto& label = made->AddComponent<HeadText>();
    label.SetTexts(&name, &tittle);
    GetNode().Adopt(std::move(made));
    // Still valid after the move: the node changes owner, not address.
    return label;
}

}  // namespace game
