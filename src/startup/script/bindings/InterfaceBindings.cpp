// The in-game interface as the script module reaches it: the root, which opens and closes views and boxes by name and
// keeps the red points, the views and boxes that the module drives, the tooltips and the popup menu, and the small
// self-updating controls that its own views carry. Every one is a component: a handle kept after it is destroyed
// raises "gone". Places on the screen are given as x and y in pixels.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameConfirmBox.h"
#include "gameCore/ui/GameConfirmBoxManager.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameView.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/ui/PopupPlacement.h"
#include "gameCore/ui/Redpoint.h"
#include "gameCore/ui/TimerLabel.h"
#include "gameCore/views/items/ChatSimpleView.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameTextPopupBox.h"
#include "gameCore/views/items/ItemTmplImage.h"
#include "gameCore/views/items/NpcDialogView.h"
#include "gameCore/views/items/OtherRoleView.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "startup/script/bindings/ClassPatch.h"
#include "startup/script/bindings/ScriptProperty.h"

namespace startup::script {
namespace {

using game::GameItemGrid;
using game::data::config::ItemTmpl;

// Binds the opened views and the boxes. Each base stands ahead of the classes that name it in
// Base: GameView before ChatView, NpcDialogView and OtherRoleView, and GameConfirmBox before
// BuyConfirmView. Keep that order when a view is added, so that a derived class always finds its
// base bound.
void BindViewsAndBoxes() {
    using game::GameConfirmBox;
    using game::GameView;
    // Open is bound twice because a member pointer carries no default for a missing argument.
    // view:Open() takes the lambda, which passes nullopt for "no parameter", and view:Open(param)
    // goes straight to GameView::Open.
    Bind<GameView>("GameView", Holding::Object)
        .Base<engine::Component>()
        .Method("Open", [](GameView& view) { view.Open(std::nullopt); })
        .Method("Open", &GameView::Open)
        .Method("Close", &GameView::Close)
        .Method("IsOpened", &GameView::IsOpened)
        .Method("SetTop", &GameView::SetTop)
        .Method("OpenAnotherView", &GameView::OpenAnotherView)
        .Method("OpenConfirmBox", &GameView::OpenConfirmBox);
    // Besides being a class of its own, this is the base that BuyConfirmView names below and the
    // type that GetConfirmBox of the root returns, so what is bound here is what a script can do
    // with any box that it gets by name.
    Bind<GameConfirmBox>("GameConfirmBox", Holding::Object)
        .Base<engine::Component>()
        .Method("Open", &GameConfirmBox::Open)
        .Method("Close", &GameConfirmBox::Close)
        .Method("IsShown", &GameConfirmBox::IsShown);

    using game::ChatView;
    // SendChat is a static, called on the class with no view at hand; the other two need a
    // ChatView instance. Opening and closing come from GameView.
    Bind<ChatView>("ChatView", Holding::Object)
        .Base<GameView>()
        .Static("SendChat", &ChatView::SendChat)
        .Method("SelectChannel", &ChatView::SelectChannel)
        .Method("SetChatTarget", &ChatView::SetChatTarget);
    // The module answers an NPC's functions in the NPC's own dialog.
    using game::NpcDialogView;
    // Show goes through a lambda so that the script's string and table become values owned by the
    // call. The text is moved on into the dialog, while the list is only passed along and lasts
    // until Show returns.
    Bind<NpcDialogView>("NpcDialogView", Holding::Object)
        .Base<GameView>()
        .Method("Show", [](NpcDialogView& dialog, std::string dialogContentStr,
                           std::vector<std::int32_t> funcList) { dialog.Show(std::move(dialogContentStr), funcList); })
        .Method("ShowDialogTextAndClearFunctionList", &NpcDialogView::ShowDialogTextAndClearFunctionList)
        .Method("ReturnNpcFirstPage", &NpcDialogView::ReturnNpcFirstPage);
    using game::OtherRoleView;
    Bind<OtherRoleView>("OtherRoleView", Holding::Object).Base<GameView>().Method("Init", &OtherRoleView::Init);

    using game::BuyConfirmView;
    using Open = void (*)(std::int64_t, std::int32_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t, bool,
                          BuyConfirmView::BuyHandler, std::int32_t);
    // Open here is a static, called on the class with the goods to buy, whereas the Open that
    // comes from GameConfirmBox is a method of an instance. Methods and statics are kept in
    // separate tables of the class, so the two do not replace each other. The static has two
    // forms, told apart by eight or nine arguments.
    Bind<BuyConfirmView>("BuyConfirmView", Holding::Object)
        .Base<GameConfirmBox>()
        .Static("Open",
                [](std::int64_t itemId, std::int32_t itemTmplId, std::uint8_t priceType, std::int32_t price,
                   std::int32_t minBuyNum, std::int32_t maxBuyNum, bool showBuyLimitInfo,
                   BuyConfirmView::BuyHandler buyHandler) {
                    // Leaves the ninth argument, an int32, to the C++ side. A function pointer has
                    // no default arguments, so the shorter form has to be written out as a call.
                    // The handler is moved because this lambda owns it and has no further use for
                    // it.
                    BuyConfirmView::Open(itemId, itemTmplId, priceType, price, minBuyNum, maxBuyNum, showBuyLimitInfo,
                                         std::move(buyHandler));
                })
        .Static("Open", static_cast<Open>(&BuyConfirmView::Open));
}

/// `ShowItem(slotOrTemplate, x, y)` of a tooltip, which grows from the point towards the screen's middle.
template <class Box>
void AddShowItemAtPoint() {
    // Bound raw because two forms have the same number of arguments and differ only in the type of
    // the first, which has to be looked up on the stack. The 3 does not count the box itself:
    // index 1 is the box, 2 the slot or template, 3 and 4 are x and y.
    AddRawMethod<Box>("ShowItem", 3, [](lua_State* L) {
        return detail::Guarded(L, [L] {
            Box& box = ScriptValue<Box>::Get(L, 1);
            const engine::Vec2 point{ScriptValue<float>::Get(L, 3), ScriptValue<float>::Get(L, 4)};
            if (IsHandleOf<ItemTmpl>(L, 2)) {
                // The template is tested first, and whatever is not an ItemTmpl handle is then
                // read as a slot. A wrong argument is therefore reported by the slot's conversion,
                // not by this test.
                box.ShowItem(ScriptValue<ItemTmpl>::Get(L, 2), point);
            } else if constexpr (std::is_same_v<Box, game::GameItemPopupBox>) {
                // This box's form for a slot has one more parameter between the slot and the
                // point, and null is given for it. The choice is made by if constexpr, so each box
                // compiles only the call that matches its own signature.
                box.ShowItem(ScriptValue<std::shared_ptr<GameItemGrid>>::Get(L, 2), nullptr, point);
            } else {
                box.ShowItem(ScriptValue<std::shared_ptr<GameItemGrid>>::Get(L, 2), point);
            }
            // The number of results left on the stack: ShowItem gives the script nothing back.
            return 0;
        });
    });
}

// Binds the two tooltips and the popup menu. AddShowItemAtPoint gives no class name, it only
// extends a class, so it has to follow the Bind of the same box.
void BindPopups() {
    using game::GameItemPopupBox;
    using game::GameTextPopupBox;
    using game::MenuPopup;
    Bind<GameItemPopupBox>("GameItemPopupBox", Holding::Object)
        .Base<engine::Component>()
        .Method("Hide", &GameItemPopupBox::Hide);
    AddShowItemAtPoint<GameItemPopupBox>();

    // This tooltip ends up with two forms of ShowItem, told apart by their argument count:
    // box:ShowItem(desc, lock, 100, 200) has four and shows plain texts, box:ShowItem(slot, 100,
    // 200) has three and takes the raw form added below.
    Bind<GameTextPopupBox>("GameTextPopupBox", Holding::Object)
        .Base<engine::Component>()
        .Method("ShowItem",
                [](GameTextPopupBox& box, std::string_view descStr, std::string_view lockStr, float x, float y) {
                    // The text form of ShowItem wants a screen point and a pivot rather than a
                    // bare point, so both are worked out here. The screen size is asked for at
                    // each call, so a changed resolution counts from the next tooltip on.
                    const game::PopupPlace place = game::PopupPlaceAt({x, y}, game::PopupScreenSize());
                    box.ShowItem(descStr, lockStr, place.screenPoint, place.pivot);
                })
        .Method("Hide", &GameTextPopupBox::Hide)
        .Method("IsShown", &GameTextPopupBox::IsShown);
    AddShowItemAtPoint<GameTextPopupBox>();

    // The callback gets the entry's index and name and the context that was given with the entries.
    using Picked = std::function<void(std::int32_t, std::string, std::any)>;
    Bind<MenuPopup>("MenuPopup", Holding::Object)
        .Base<engine::Component>()
        .Method(
            "Show",
            [](MenuPopup& menu, std::vector<std::string> menus, Picked callback, std::any context, float x, float y) {
                // The entry is picked after this call has returned, so the script's function is
                // moved into the handler's capture and lives as long as the handler does. The
                // context is handed to the menu and comes back to the handler as its last
                // argument.
                menu.Show(menus,
                          engine::Unowned([callback = std::move(callback)](std::int32_t index, std::string_view name,
                                                                           const std::any& given) {
                              // Calling an empty std::function would throw, so a menu shown
                              // without a callback ignores the pick here. The name arrives as a
                              // view and is copied into a string, since the script's function
                              // takes an owned one.
                              if (callback) callback(index, std::string(name), given);
                          }),
                          std::move(context), {x, y});
            })
        .Method("Hide", &MenuPopup::Hide);
}

void BindControls() {
    using game::Redpoint;
    // key is exposed as the bare member, so touching it runs none of the control's code; ChangeKey
    // is the call that goes through the control.
    Bind<Redpoint>("Redpoint", Holding::Object)
        .Base<engine::Component>()
        .Field("key", &Redpoint::key)
        .Method("ChangeKey", &Redpoint::ChangeKey)
        .Method("RefreshShow", &Redpoint::RefreshShow)
        .Method("Show", &Redpoint::Show)
        .Method("Hide", &Redpoint::Hide);

    using gamebase::IconImage;
    using SetIconOf = void (IconImage::*)(const std::string&, std::int32_t);
    using SetIconFull = void (IconImage::*)(const std::string&, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    // SetIcon is overloaded, so each cast names the signature that is meant; without it the
    // compiler could not tell which address to take. The script chooses by count:
    // icon:SetIcon("bag", 12) takes the first form, and a name with four numbers the second.
    Bind<IconImage>("IconImage", Holding::Object)
        .Base<engine::Component>()
        .Method("SetIcon", static_cast<SetIconOf>(&IconImage::SetIcon))
        .Method("SetIcon", static_cast<SetIconFull>(&IconImage::SetIcon))
        .Method("SetIconId", &IconImage::SetIconId)
        .Method("SetIconIdGlow", &IconImage::SetIconIdGlow)
        .Method("SetIcon3", &IconImage::SetIcon3)
        .Method("SetIcon4", &IconImage::SetIcon4);
    using gamebase::StateImage;
    Bind<StateImage>("StateImage", Holding::Object)
        .Base<engine::Component>()
        .Method("SetState", &StateImage::SetState)
        .Method("CurrentState", &StateImage::CurrentState);
    using game::ItemTmplImage;
    Bind<ItemTmplImage>("ItemTmplImage", Holding::Object)
        .Base<engine::Component>()
        .Method("SetTmplAndNum", &ItemTmplImage::SetTmplAndNum)
        .Method("SetItemTmpl", &ItemTmplImage::SetItemTmpl)
        .Method("SetItemNumShow", &ItemTmplImage::SetItemNumShow);
}

/// The labels that keep themselves current; the module sets a name's id or a plain text, and the times.
void BindLabels() {
    using game::PooledNameLabel;
    // Both forms of ShowName end in an int32. With two arguments the first is the NameType; with
    // one, the number stands alone.
    Bind<PooledNameLabel>("PooledNameLabel", Holding::Object)
        .Base<engine::Component>()
        .Method("ShowName", static_cast<void (PooledNameLabel::*)(PooledNameLabel::NameType, std::int32_t)>(
                                &PooledNameLabel::ShowName))
        .Method("ShowName", static_cast<void (PooledNameLabel::*)(std::int32_t)>(&PooledNameLabel::ShowName))
        .Method("ShowNormalText", &PooledNameLabel::ShowNormalText);

    using game::TimerLabel;
    // Bound ahead of Countdown and CountTimer, which take SetShowText from it.
    Bind<TimerLabel>("TimerLabel", Holding::Object)
        .Base<engine::Component>()
        .Method("SetShowText", &TimerLabel::SetShowText);
    using game::Countdown;
    // lastTime is bound as a method, so a script reads it as countdown:lastTime(), with the
    // brackets, and not as a field.
    Bind<Countdown>("Countdown", Holding::Object)
        .Base<TimerLabel>()
        .Method("SetLastTime", &Countdown::SetLastTime)
        .Method("lastTime", &Countdown::lastTime);
    using game::CountTimer;
    Bind<CountTimer>("CountTimer", Holding::Object).Base<TimerLabel>().Method("SetPassTime", &CountTimer::SetPassTime);
}

void BindChatStrip() {
    using game::ChatSimpleView;
    // The first form takes a whole chat message, either one received or one that the module made
    // with New, which the message bindings allow for NET_SIS_role_char. The second takes a text
    // and a small number, so the argument count decides.
    Bind<ChatSimpleView>("ChatSimpleView", Holding::Object)
        .Base<engine::Component>()
        .Method("AddChatItem",
                static_cast<void (ChatSimpleView::*)(const nolt::NET_SIS_role_char&)>(&ChatSimpleView::AddChatItem))
        .Method("AddChatItem",
                static_cast<void (ChatSimpleView::*)(std::string_view, std::uint8_t)>(&ChatSimpleView::AddChatItem));
}

/// The root: views by name ("Name" or "Name:param"), boxes by name, red points by key, and its fixed parts.
void BindRoot() {
    using game::GameUI;
    // Instance is the static through which a script gets hold of the root; the methods below are
    // called on what it returns. FindView is overloaded and the cast picks the lookup by name. Its
    // result is a plain pointer, so a null one reads as nil and the script has to test for it.
    Bind<GameUI>("GameUI", Holding::Object)
        .Base<engine::Component>()
        .Static("Instance", &GameUI::Instance)
        .Method("OpenView", &GameUI::OpenView)
        .Method("CloseView", &GameUI::CloseView)
        .Method("IsViewOpened", &GameUI::IsViewOpened)
        .Method("FindView", static_cast<game::GameView* (GameUI::*)(std::string_view)>(&GameUI::FindView))
        .Method("GetConfirmBox",
                [](GameUI& ui, std::string_view confirmBoxName) -> game::GameConfirmBox* {
                    // A root without a box manager answers nil instead of following a null
                    // pointer, so for the script a missing manager looks the same as a null answer
                    // from it.
                    return ui.confirmBoxManager ? ui.confirmBoxManager->GetConfirmBox(confirmBoxName) : nullptr;
                })
        .Method("OpenRedpoint", &GameUI::OpenRedpoint)
        .Method("CloseRedpoint", &GameUI::CloseRedpoint)
        .Method("TryOpenOtherRoleView", &GameUI::TryOpenOtherRoleView);
    // The module reads these parts and leaves them in place.
    AddProperty<GameUI>("mainUINode", [](const GameUI& ui) -> engine::Node* { return ui.mainUINode.Get(); });
    // The getter runs at each read, so the script sees the part that the root holds at that
    // moment. A value kept in a script variable does not follow a later change.
    AddProperty<GameUI>("menuPopup", [](const GameUI& ui) { return ui.menuPopup; });
    AddProperty<GameUI>("itemPopupBox", [](const GameUI& ui) { return ui.itemPopupBox; });
    AddProperty<GameUI>("textPopupBox", [](const GameUI& ui) { return ui.textPopupBox; });
    AddProperty<GameUI>("mSimpleChatView", [](const GameUI& ui) { return ui.mSimpleChatView; });
}

}  // namespace

// The root goes last, after the GameView and GameConfirmBox classes that its methods return.
DAVO_SCRIPT_BINDINGS(BindInterface) {
    BindViewsAndBoxes();
    BindPopups();
    BindControls();
    BindLabels();
    BindChatStrip();
    BindRoot();
}

}  // namespace startup::script
