/*
 * Checks the small helpers that the script borrows from the core library: debug formatting,
 * logging, text and float coding, and cached string builders. Most checks evaluate one expression
 * and compare its result. Refused input has to arrive as a ScriptError, and where the message
 * matters a part of it is matched. The builder test depends on the order of its calls, since a
 * script global carries the builder from one run to the next.
 */
#include <gmock/gmock.h>

#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptProbe.h"
#include "support/LogCapture.h"

namespace startup::script {
namespace {

using game::HotFix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class CoreLibraryBindingsTest : public testing::Test {
protected:
    test::ScriptProbe probe;
};

TEST_F(CoreLibraryBindingsTest, DebugTextsTakeTheFormOfTheListsElements) {
    // The expected texts follow the C# manner, such as True for a flag, and an empty list reads
    // the same as nil. Integers mixed with fractions count as one kind, numbers, whereas a number
    // beside a text is refused below.
    const test::ScriptProbe::Case cases[] = {
        {"FormatExtension.ToFormatStr({72, 105})", "{72,105}"},
        {"FormatExtension.ToFormatStr({true, false})", "{True,False}"},
        {"FormatExtension.ToFormatStr({1, 2.5})", "{1,2.5}"},
        {"FormatExtension.ToFormatStr({'a', 'b'})", "{a,b}"},
        {"FormatExtension.ToFormatStr(nil)", "{null}"},
        {"FormatExtension.ToFormatStr({})", "{null}"},
        {"FormatExtension.ToFormatValue(0.5)", "0.5"},
    };
    probe.ExpectTexts(cases);
    EXPECT_THAT([&] { probe.Run("return FormatExtension.ToFormatStr({1, 'a'})"); },
                ThrowsMessage<HotFix::ScriptError>(HasSubstr("mixes kinds")));
}

TEST_F(CoreLibraryBindingsTest, TheLogFillsItsPlaceholdersOnlyWhenItHasArguments) {
    test::LogCapture log;
    // The second text has a placeholder but no arguments, so it is logged as it stands.
    probe.Run("Logger.Error('{0} fled from {1}', 'Ayla', 3); Logger.Error('{0} stays')");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Ayla fled from 3", "{0} stays"));
}

TEST_F(CoreLibraryBindingsTest, UnicodeFieldsCarryTheSignedUnitsOfTheWire) {
    // 龍 is the unit 0x9F8D, which the wire's Int16 carries as a negative number.
    EXPECT_EQ(probe.Number("return CodingHelper.GetUnicodeChars('A龍')[2]"), 0x9F8D - 0x10000);
    EXPECT_EQ(probe.Text("return CodingHelper.DecodeUnicode(CodingHelper.GetUnicodeChars('A龍'))"), "A龍");
    // Units may also be given unsigned, and decoding ends at the first zero, so padding does not
    // become part of the text.
    EXPECT_EQ(probe.Text("return CodingHelper.DecodeUnicode({65, 0x9F8D, 0, 0})"), "A龍");
    // The size is that of the field: a shorter text is filled up with zeros, and a longer one is
    // cut, as the next check does with 2.
    EXPECT_EQ(probe.Text("return table.concat(CodingHelper.EncodeUnicode('Ayla', 6), ',')"), "65,121,108,97,0,0");
    EXPECT_EQ(probe.Text("return table.concat(CodingHelper.EncodeUnicode('Ayla', 2), ',')"), "65,121");
    // A field that begins with zero holds no text, which is reported as -1 and not as 0.
    EXPECT_EQ(probe.Number("return CodingHelper.GetStringDataCount({0, 0})"), -1);
    // 70000 does not fit in 16 bits, so it is refused and not cut down.
    EXPECT_THROW(probe.Run("return CodingHelper.DecodeUnicode({70000})"), HotFix::ScriptError);

    EXPECT_EQ(probe.Text("return CodingHelper.DecodeUTF8('Ayla\\0\\0')"), "Ayla");
    EXPECT_EQ(probe.Number("return #CodingHelper.EncodeUTF8('Ayla', 8)"), 8);
}

TEST_F(CoreLibraryBindingsTest, FloatFormsRoundTripAndRefuseWhatTheFieldCannotHold) {
    // 1.5 has an exact binary form, so comparing with == is sound here.
    EXPECT_TRUE(probe.Flag("return CodingHelper.DecodeFloat32(CodingHelper.EncodeFloat32(1.5)) == 1.5"));
    // 300 for 1.5 makes 200 steps to the unit. At that scale 1000 would be 200000, more than 16
    // bits hold.
    EXPECT_EQ(probe.Number("return CodingHelper.EncodeFloat16(1.5)"), 300);
    EXPECT_THAT([&] { probe.Run("return CodingHelper.EncodeFloat16(1000)"); },
                ThrowsMessage<HotFix::ScriptError>(HasSubstr("out of bounds")));
}

TEST_F(CoreLibraryBindingsTest, ABuilderLentToTheScriptGoesBackOnceAndIsThenNoLongerUsable) {
    // The builder is a script global on purpose: the checks below need the same handle after it
    // was given back. Append returns the builder, which lets the calls be chained.
    EXPECT_EQ(probe.Text("builder = StringBuilderCache.Acquire(64)\n"
                         "builder:Append('Ayla'):Append(' ')\n"
                         "builder:Append(42)\n"
                         "return StringBuilderCache.GetAndRelease(builder)"),
              "Ayla 42");
    EXPECT_THAT([&] { probe.Run("builder:Append('again')"); },
                ThrowsMessage<HotFix::ScriptError>(HasSubstr("gone back to its cache")));
    // Releasing it a second time raises as well, so one builder cannot enter the cache twice.
    EXPECT_THROW(probe.Run("StringBuilderCache.Release(builder)"), HotFix::ScriptError);
}

}  // namespace
}  // namespace startup::script
