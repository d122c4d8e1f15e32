#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameCore/ui/MenuPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace gamebase {
class ScrollItemsView;
class SelectableShow;
}  // namespace gamebase

namespace game {

class PooledNameLabel;

/// A row of a social list: the role's name, class, level and sex, in their colours while the role is online and grey
/// while it is not, and the columns of its own list beside them. A tap opens the row's menu of role actions, where the
/// list has one, and selects the row. Each list's row says what its record shows; this class draws and taps them.
class SocialListItem : public gamebase::ScrollItemsViewItem, public engine::PressHandler {
public:
    /// What every row shows of its role.
    struct Face {
        std::int32_t roleId = 0;
        std::int64_t prof = 0;
        std::int64_t level = 0;
        std::int64_t sex = 0;
        bool online = false;
    };

    /// The entries of the role menus, by index.
    enum MenuEntry : std::int32_t { kMenuView = 0, kMenuTeam = 1, kMenuPrivateChat = 2, kMenuFourth = 3 };

    /// Draws the bound record, or empties every column without one.
    void RefreshUI();
    /// Opens the menu when the row has a record and a menu, then selects the row in its list.
    void OnClick(const engine::PointerEvent& event) override;

    /// The colour of a column: its own while the role is online, grey while not.
    static engine::Color ColumnColor(engine::Color onlineColor, bool online);
    /// Puts the text into the label, when there is one, in the column's colour.
    static void ShowColumn(engine::Label* label, std::string_view text, engine::Color onlineColor, bool online);
    /// The menu entries that every role menu shares: the role's view, a team invitation, a private line.
    static void RunCommonMenu(std::int32_t menuIndex, std::int32_t target);

    engine::Ref<PooledNameLabel> roleName;
    engine::Ref<engine::Label> roleProf;
    engine::Ref<engine::Label> roleLev;
    engine::Ref<engine::Label> roleSex;

protected:
    void OnCreated() override;
    void OnItemSourceChanged() override;
    void ShowSelect(bool isSelected) override;

    /// The bound record's role; none while the row shows no record of its kind.
    virtual std::optional<Face> GetFace() const = 0;
    /// The row's own columns, for a bound record.
    virtual void DrawOwnColumns(bool /*online*/) {}
    /// Empties the row's own columns.
    virtual void ClearOwnColumns() {}
    /// The row's menu; empty for a row without one.
    virtual std::span<const std::string> Menu() const { return {}; }
    /// Hears the chosen entry, with MenuContext as its context.
    virtual MenuPopup::MenuCallback MenuCallback() const { return {}; }
    /// The bound record, as the menu hands it back.
    virtual std::any MenuContext() const { return {}; }

private:
    engine::Ref<gamebase::SelectableShow> mSelectShow;
    engine::Ref<gamebase::ScrollItemsView> mView;

    DAVO_FIELDS(SocialListItem, roleName, roleProf, roleLev, roleSex);
};

/// A social row bound to records of one kind. A row with a menu (Derived has MenuNames and a static OnMenuClicked)
/// opens it with the bound record as the context, which MenuRecord hands back.
template <class Derived, class Record>
class SocialRecordItem : public SocialListItem {
public:
    /// The bound record; null when none.
    std::shared_ptr<Record> data() const { return ItemSource().template As<Record>(); }

    /// The record that a menu's context holds; null when it holds none.
    static std::shared_ptr<Record> MenuRecord(const std::any& context) {
        const auto* held = std::any_cast<std::shared_ptr<Record>>(&context);
        return held ? *held : nullptr;
    }

protected:
    /// The bound record, unshared, for drawing; null when none.
    const Record* Bound() const { return ItemSource().template Get<Record>(); }

    std::span<const std::string> Menu() const override {
        if constexpr (requires { Derived::MenuNames; }) return Derived::MenuNames;
        return {};
    }
    MenuPopup::MenuCallback MenuCallback() const override {
        if constexpr (requires { Derived::MenuNames; }) return engine::Unowned(&Derived::OnMenuClicked);
        return {};
    }
    std::any MenuContext() const override {
        if constexpr (requires { Derived::MenuNames; }) return data();
        return {};
    }
};

}  // namespace game
