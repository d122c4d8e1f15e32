// What a script view needs of its own template: the labels that it writes, and the lists that it fills, found from
// the view's scene object, with the rows that a list shows handed to the script as the list binds them.

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "gameBase/UIKit/DataItem.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "startup/script/ScriptClass.h"

namespace startup::script {
namespace {

using gamebase::ScrollItemsView;

/// The script's function that shows one row: the row's scene object, the item's index from 0, and the item as the
/// script gave it.
using RowBinding = std::function<void(engine::Node& row, int index, ScriptRef item)>;

/// `list:AddItemBinding(function(row, index, item) ... end)`, called each time the list gives a row an item.
int AddItemBinding(lua_State* L) {
    return detail::Guarded(L, [L] {
        ScrollItemsView& list = ScriptValue<ScrollItemsView>::Get(L, 1);
        RowBinding show = ScriptValue<RowBinding>::Get(L, 2);
        if (!show) luaL_argerror(L, 2, "a function is needed");
        list.itemBinding.Add(
            engine::Unowned([show = std::move(show)](engine::RectNode& row, int index, const gamebase::DataItem& item) {
                // An item that the client put in rather than the script reads as nil.
                const ScriptRef* value = item.Get<ScriptRef>();
                show(row, index, value ? *value : ScriptRef());
            }));
        return 0;
    });
}

/// The lists are the toolkit's own class; this adds what the script's views need to it.
void AddToLists() {
    const ClassInfo* bound = BoundClass<ScrollItemsView>::info;
    if (!bound) throw std::logic_error("the toolkit's lists must be bound before the module's support");
    auto& lists = const_cast<ClassInfo&>(*bound);
    lists.methods["AddItemBinding"].push_back(Overload{1, &AddItemBinding});
    lists.statics["Of"].push_back(Overload{1, [](lua_State* L) {
                                               return detail::Guarded(L, [L] {
                                                   engine::Node& node = ScriptValue<engine::Node>::Get(L, 1);
                                                   ScriptValue<ScrollItemsView*>::Push(
                                                       L, node.GetComponent<ScrollItemsView>());
                                                   return 1;
                                               });
                                           }});
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindModuleSupport) {
    Bind<engine::Label>("Label", Holding::Object)
        .Static("Of", [](engine::Node& node) { return node.GetComponent<engine::Label>(); })
        .Method("Text", &engine::Label::Text)
        .Method("SetText", &engine::Label::SetText);
    AddToLists();
}

}  // namespace startup::script
