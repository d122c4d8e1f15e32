/*
 * Builds a matcher for the kind and message of a thrown Error.
 */
#pragma once

#include <gmock/gmock.h>

#include "sulo.CoreModule/Error.h"

namespace test {

/// EXPECT_THAT([&] { reader.ReadInt32(); }, Raises(ErrorKind::EndOfData));
inline auto Raises(sulo::ErrorKind kind, std::string_view messagePart = {}) {
    // An empty part is found in any message, so then just the kind counts.
    return testing::Throws<sulo::Error>(
        testing::AllOf(testing::Property(&sulo::Error::Kind, kind),
                       testing::Property(&sulo::Error::what, testing::HasSubstr(std::string(messagePart)))));
}

}  // namespace test
