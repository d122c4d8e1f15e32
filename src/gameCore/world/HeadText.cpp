#include "gameCore/world/HeadText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "gameCore/world/WorldSortingLayers.h"

namespace game {

DAVO_COMPONENT(HeadText, engine::Component);

void HeadText::OnCreated() {
    // Over the units, whatever the content says.
    for (engine::WorldText* text : {mText.Get(), mTittle.Get()}) {
        if (text) text->SetSortingLayer(WorldSortingLayers::SceneUI());
    }
}

void HeadText::Show(std::optional<std::string_view> content, engine::Color c, int fontSize,
                    std::optional<std::string_view> tittleStr) {
    if (content) {
        if (mText) {
            mText->SetText(*content);
            mText->SetColor(c);
            mText->SetFontSize(static_cast<float>(fontSize));
        }
        GetNode().SetShown(true);
    } else {
        GetNode().SetShown(false);
    }
    if (!mTittle) return;
    const std::string_view tittle = tittleStr.value_or(std::string_view());
    mTittle->SetText(tittle);
    // Most units have no title. Its line, hidden then, is not bounded, sorted and visited by the camera every frame
    // only to draw nothing.
    if (&mTittle->GetNode() != &GetNode()) mTittle->GetNode().SetShown(!tittle.empty());
    // The name may take more than one line, with the guild's over the name; the title stands over them all.
    if (mText) {
        const engine::Vec3 name = mText->GetNode().LocalPosition();
        engine::Node& line = mTittle->GetNode();
        line.SetLocalPosition({line.LocalPosition().x, name.y + mText->PreferredHeight(), name.z});
    }
}

void HeadText::SetTexts(engine::WorldText* text, engine::WorldText* tittle) {
    mText = engine::Lasting(text);
    mTittle = engine::Lasting(tittle);
}

void HeadText::InitPosition(engine::Vec3 p) {
    GetNode().SetLocalPosition(p);
}

void HeadText::UpdatePositionRotation(engine::Vec3 p) {
    GetNode().SetLocalPosition(p);
}

}  // namespace game
