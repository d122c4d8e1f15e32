/*
 * Sends messages through Logger's levels and checks what the handlers receive. Each level has its
 * own handler, and an empty one switches the level off. LogCapture collects the lines, and each
 * Take call is compared with the exact lines expected.
 */
#include <gmock/gmock.h>

#include "sulo.CoreModule/Logger.h"
#include "support/LogCapture.h"

namespace sulo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Counts its own conversions; count is mutable because ToString is const.
struct CountsConversions {
    std::string ToString() const { return std::to_string(++count); }
    mutable int count = 0;
};

TEST(Logger, ALevelWithoutAHandlerConvertsNothing) {
    test::LogCapture log;
    const CountsConversions value;
    Logger::Warn("warn {0}", value);
    Logger::SetWarnHandler({});
    Logger::Warn("warn {0}", value);

    EXPECT_EQ(value.count, 1);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("warn 1"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// Without arguments the text is logged as typed, braces included. With one, the escapes are
// resolved and nullptr fills in as nothing, giving "{}". An empty format logs no line.
TEST(Logger, FormatsOnlyWhenThereAreArguments) {
    test::LogCapture log;
    Logger::Trace("{{{0}}}");
    Logger::Trace("{{{0}}}", nullptr);
    Logger::Trace({}, 1);
    EXPECT_THAT(log.TakeTraces(), ElementsAre("{{{0}}}", "{}"));
}

TEST(Logger, APeersTextCannotStartALineOfItsOwn) {
    test::LogCapture log;
    Logger::Warn("game server: role 7 commands: {0}", "where\n[error] forged");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("game server: role 7 commands: where\\n[error] forged"));
}

TEST(Logger, AnExceptionGivesItsDescriptionThenAStackToItsOwnLevel) {
    test::LogCapture log;
    Logger::Error(std::runtime_error("{0} broke"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("std::runtime_error: {0} broke", StartsWith("  at ")));

    int fatalLines = 0;
    Logger::SetFatalHandler([&](std::string_view) { ++fatalLines; });
    Logger::Fatal(std::runtime_error("worse"));
    Logger::SetFatalHandler({});
    Logger::Fatal(std::runtime_error("unheard"));
    // One line for the description and one for the stack; the unheard exception adds none, and
    // none falls through to the error level.
    EXPECT_EQ(fatalLines, 2);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace sulo
