#include "gameCore/world/HeadTextPool.h"

#include "engine/base/Log.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "gameCore/world/HeadText.h"

namespace game {

namespace {

/// The title line sits over the name line, in the units of the labels' node.
constexpr float kTittleHeight = 0.22F;
constexpr float kLabelPixelsPerUnit = 100;

}  // namespace

DAVO_COMPONENT(HeadTextPool, engine::Component);

void HeadTextPool::OnCreated() {
    if (sInstance && sInstance.Get() != this) engine::Log::Error("{0} is Singleton!", "HeadTextPool");
    sInstance = this;
}

void HeadTextPool::OnDestroyed() {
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
        mPrototype = nullptr;
    }
    auto made = std::make_unique<engine::Node>("headText");
    made->SetShown(false);
    auto& name = made->AddChild("name").AddComponent<engine::WorldText>();
    name.SetPixelsPerUnit(kLabelPixelsPerUnit);
    auto& tittleNode = made->AddChild("tittle");
    tittleNode.SetLocalPosition({0, kTittleHeight, 0});
    auto& tittle = tittleNode.AddComponent<engine::WorldText>();
    tittle.SetPixelsPerUnit(kLabelPixelsPerUnit);
    auto& label = made->AddComponent<HeadText>();
    label.SetTexts(&name, &tittle);
    made->SetLayer(GetNode().GetLayer());
    GetNode().Adopt(std::move(made));
    return label;
}

}  // namespace game
