#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class WorldText;
}

namespace game {

/// The label over a unit or a ground item: a name line and, when the label has one, a title line. Labels come from
/// HeadTextPool and show from Show(content) until they are given back.
class HeadText : public engine::Component {
public:
    static constexpr int kUnitFontSize = 18;

    /// With content the label shows it; without, the label hides and keeps its old text. The title line takes the
    /// title, or the empty text.
    void Show(std::optional<std::string_view> content, engine::Color c, int fontSize,
              std::optional<std::string_view> tittleStr);
    /// White, at the units' size.
    void Show(std::optional<std::string_view> content, std::optional<std::string_view> tittleStr) {
        Show(content, engine::kWhite, kUnitFontSize, tittleStr);
    }
    void Show(std::optional<std::string_view> content) { Show(content, std::nullopt); }

    void InitPosition(engine::Vec3 p);
    /// Once a frame, with the anchor over its unit.
    void UpdatePositionRotation(engine::Vec3 p);

    void SetTexts(engine::WorldText* text, engine::WorldText* tittle);
    engine::WorldText* Text() const { return mText.Get(); }
    engine::WorldText* Tittle() const { return mTittle.Get(); }

private:
    void OnCreated() override;

    engine::Ref<engine::WorldText> mText;
    engine::Ref<engine::WorldText> mTittle;

    DAVO_FIELDS(HeadText, mText, mTittle);
};

}  // namespace game
