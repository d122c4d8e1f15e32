/*
 * Components whose members are listed in DAVO_FIELDS, where data, getters and handlers stand side
 * by side. SampleControl offers events, and SampleView has handlers for their arguments, each of
 * which leaves a line in `calls`.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectNode.h"

namespace test {

// Declared ahead because SampleView refers to it in fields and handlers before its definition.
class SampleControl;

/// An abstract base with a field of its own.
class SampleBase : public engine::Component {
public:
    virtual void Close() = 0;

    std::string title;

    DAVO_FIELDS(SampleBase, title, Close)
};

/// Has a field of every sort and a handler of every shape, and writes down the calls that it gets.
class SampleView : public SampleBase {
public:
    // Right is 5 and not 1, so an enumerator's value differs from its position.
    enum class Side { Left, Right = 5 };
    BOOST_DESCRIBE_NESTED_ENUM(Side, Left, Right)

    struct Row {
        // Not 0, so a row left at its default can be told from one that was set to zero.
        int count = 7;
        engine::Ref<engine::Node> node;
        std::shared_ptr<engine::Sprite> sprite;
        // A row can hold further rows to any depth; the vector may name Row while it is still
        // incomplete.
        std::vector<Row> rows;

        DAVO_FIELDS(Row, count, node, sprite, rows)
    };

    void Close() override { calls.emplace_back("Close"); }
    float FillAmount() const { return mFillAmount; }

    bool flag = false;
    std::uint8_t level = 1;
    engine::Vec2 offset{3, 4};
    engine::Rect area;
    engine::Color color;
    engine::Layer layer;
    engine::LayerMask mask;
    Side side = Side::Left;
    engine::Curve curve = engine::Curve::Linear();
    engine::Gradient gradient;
    std::optional<int> limit = 9;
    std::array<int, 3> slots{1, 2, 3};
    Row row;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Ref<engine::RectNode> panel;
    engine::Ref<SampleBase> other;
    std::vector<engine::Ref<SampleControl>> controls;

    std::vector<std::string> calls;
    /// How many of its controls it could reach when it was created.
    int controlsAtCreation = -1;

private:
    void OnCreated() override;

    void OnNumber(int number);
    void OnNumber(int number, std::string_view text);
    void OnFloat(float number);
    void OnFlag(bool isOn);
    void OnText(const std::string& text);
    void OnSide(Side chosen);
    void OnControl(SampleControl* control);
    void OnPoint(const engine::Vec2& point);

    float mFillAmount = 1;

    // A new member has to be added here too. OnNumber is overloaded, so a cast picks each version;
    // mFillAmount and its getter FillAmount are separate entries.
    DAVO_FIELDS(SampleView, flag, level, offset, area, color, layer, mask, side, curve, gradient, limit, slots, row,
                sprite, panel, other, controls, mFillAmount, FillAmount, (void(int))OnNumber,
                (void(int, std::string_view))OnNumber, OnFloat, OnFlag, OnText, OnSide, OnControl, OnPoint)
};

class SampleControl : public engine::Component {
public:
    engine::Event<> onClick;
    engine::Event<int> onStep;
    engine::Event<std::string_view> onEdit;
    engine::Event<engine::Vec2> onDrag;
    // Passes a reference, whereas SampleView::OnControl takes a pointer; likewise onEdit passes a
    // string_view and OnText takes a std::string.
    engine::Event<SampleControl&> onSelect;

    DAVO_FIELDS(SampleControl, onClick, onStep, onEdit, onDrag, onSelect)
};

}  // namespace test
