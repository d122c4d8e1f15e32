#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Label.h"
#include "packer/BundlePlan.h"

namespace packer {

/// An interface packed from the content and shown on a phone's screen, with the checks that a screen reads well.
class PackedScreen : public test::UiTest {
protected:
    explicit PackedScreen(engine::IVec2 size) : UiTest(size) {}

    /// Opens the bundles of these plans, the map scenes aside.
    void Open(const std::vector<BundlePlan>& plans) {
        for (const BundlePlan& plan : plans) {
            if (plan.name.starts_with("scenes/")) continue;
            engine::BundleWriter writer(plan.name);
            plan.build(writer);
            bundles.push_back(engine::Bundle::Open(writer.Write()));
        }
    }

    /// What the paths of the checks start from.
    virtual const engine::Node& ScreenRoot() const = 0;

    engine::RectNode& Part(std::string_view path) const {
        engine::RectNode* node = engine::RectNode::From(ScreenRoot().Find(path));
        if (!node) throw std::invalid_argument(std::string(path));
        return *node;
    }

    /// The part lies on the screen, it is large enough to touch when it takes touches, and its text fits it (a text
    /// that wraps over lines may be wider than one).
    void ExpectReadable(std::string_view path, bool touched = false) const {
        SCOPED_TRACE(path);
        constexpr float kRounding = 0.5F;
        constexpr float kLeastTouch = 44;
        const engine::Rect whole = engine::Rect::FromCorners(engine::Vec2(0), engine::Vec2(screen.Size()));
        const engine::RectNode& part = Part(path);
        const engine::Rect area = ScreenRectOf(part);
        EXPECT_TRUE(whole.Contains(area.Min()) && whole.Contains(area.Max()));
        if (touched) {
            EXPECT_GE(part.Size().x, kLeastTouch);
            EXPECT_GE(part.Size().y, kLeastTouch);
        }
        if (const auto* label = part.GetComponent<engine::Label>()) {
            EXPECT_LE(label->PreferredHeight(), part.Size().y + kRounding);
            if (!label->Style().wrap || label->Layout().Lines().size() <= 1) {
                EXPECT_LE(label->PreferredWidth(), part.Size().x + kRounding);
            }
        }
    }

    /// Every pair of these lies apart.
    void ExpectApart(std::initializer_list<std::string_view> paths) const {
        std::vector<std::pair<std::string_view, engine::Rect>> areas;
        for (const auto path : paths) {
            const engine::Rect area = ScreenRectOf(Part(path));
            for (const auto& [other, otherArea] : areas)
                EXPECT_FALSE(area.Overlaps(otherArea)) << path << ", " << other;
            areas.emplace_back(path, area);
        }
    }

    engine::AssetLibrary library;
    std::vector<std::unique_ptr<engine::Bundle>> bundles;
};

}  // namespace packer
