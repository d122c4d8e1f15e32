/*
 * Checks how a module's single text is cut into named files: a valid marker line opens a file and
 * is itself left out of it.
 */
#include <gmock/gmock.h>

#include "startup/script/ScriptModule.h"

namespace startup::script {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ScriptModuleTest, FileLinesCutTheTextAndEachFileKeepsItsOwnLines) {
    const ScriptModule module = ScriptModule::Parse(
        "\xEF\xBB\xBF\n"
        "--@file Main.lua\r\n"
        "local a = 1\r\n"
        "--@file bad/name.lua\n"
        "--@file .lua\n"
        "--@file fame.View.lua\n"
        "\n"
        "return 2");
    // The two markers with unusable names stay in Main.lua as plain text, and the byte order mark
    // and blank line ahead of the first marker make no file.
    EXPECT_THAT(module.files, ElementsAre(FieldsAre("Main.lua", "local a = 1\r\n--@file bad/name.lua\n--@file .lua\n"),
                                          FieldsAre("fame.View.lua", "\nreturn 2")));

    EXPECT_THAT(ScriptModule::Parse("print(1)\n--@file B.lua\nprint(2)\n").files,
                ElementsAre(FieldsAre("DAVOHotFix.lua", "print(1)\n"), FieldsAre("B.lua", "print(2)\n")));
    EXPECT_THAT(ScriptModule::Parse(" \n\n").files, testing::IsEmpty());
}

}  // namespace
}  // namespace startup::script
