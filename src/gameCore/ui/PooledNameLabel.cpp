#include "gameCore/ui/PooledNameLabel.h"

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameCore/state/DataPool.h"

namespace game {

DAVO_COMPONENT(PooledNameLabel, engine::Component);

void PooledNameLabel::OnCreated() {
    ShownText();
}

engine::Label* PooledNameLabel::ShownText() {
    // A row of a list is given its name while it may still be hidden, before its making.
    if (!showText) showText = GetNode().GetComponent<engine::Label>();
    return showText.Get();
}

void PooledNameLabel::ShowName(NameType nt, std::int32_t nid) {
    nameType = nt;
    nameId = nid;
    RefreshNameText();
}

void PooledNameLabel::ShowName(std::int32_t nid) {
    nameId = nid;
    RefreshNameText();
}

void PooledNameLabel::ShowNormalText(std::string_view text) {
    CancelRetry();
    nameId = 0;
    nameType = NameType::none;
    if (engine::Label* label = ShownText()) label->SetText(text);
}

void PooledNameLabel::SetColor(engine::Color c) {
    if (engine::Label* label = ShownText()) label->SetColor(c);
}

void PooledNameLabel::CancelRetry() {
    if (mRetry) mRetry->Cancel();
    mRetry = nullptr;
}

void PooledNameLabel::RefreshNameText() {
    CancelRetry();
    if (nameType == NameType::none) return;
    if (nameId == 0) {
        if (engine::Label* label = ShownText()) label->SetText("");
        return;
    }
    DataPool& names = DataPool::Instance();
    // A stall's label shows the guild name of its id, as the script module expects.
    const std::optional<std::string> name =
        nameType == NameType::roleName ? names.RequestRoleName(nameId) : names.RequestGuildName(nameId);
    if (!name) {
        mRetry = engine::CallAfter(kRetrySeconds, Bind(this, &PooledNameLabel::RefreshNameText));
        return;
    }
    // A name is the player's own writing: its tags do nothing.
    if (engine::Label* label = ShownText()) label->SetText(engine::LiteralMarkup(*name));
}

}  // namespace game
