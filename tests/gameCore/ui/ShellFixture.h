#pragma once

#include "engine/ui/Label.h"
#include "gameBase/BundleShelf.h"
#include "gameCore/ui/AppGUI.h"

namespace game::test {

/// A shell with one of each view, made of the plain widgets that the views look for, and an empty string table.
AppGUI& MakeShell();

/// A shell with one of each view, made of the plain widgets that the views look for, over real bundle files that a
/// test may define. The string table is empty.
class ShellFixture : public gamebase::BundleShelf {
protected:
    ShellFixture();
    ~ShellFixture() override;

    /// The node at the path below the shell.
    engine::Node& Find(std::string_view path) const;
    /// The text of the label at the path.
    std::string TextOf(std::string_view path) const;
    /// Whether the node at the path shows, its parents included.
    bool Shows(std::string_view path) const { return Find(path).IsShownInTree(); }

    AppGUI& shell;
};

}  // namespace game::test
