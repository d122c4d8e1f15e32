/*
 * Writes an integer into the label of the same node through a buffer kept between calls, and
 * leaves the label alone when its text already matches.
 */
#include "gameBase/UIKit/NumText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"

namespace gamebase {

DAVO_COMPONENT(NumText, engine::Component);

void NumText::SetText(int num) {
    auto* label = GetNode().GetComponent<engine::Label>();
    if (!label) return;
    mBuilder.clear();
    Util::CTools::AppendInt(mBuilder, num);
    if (label->Text() != mBuilder) label->SetText(mBuilder);
}

}  // namespace gamebase
