/*
 * Builds the codecs of the test messages and registers two types, so Unlisted can serve where a
 * type has no code.
 */
#include "sulo.CoreModule/Network/TestMessages.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"
#include "sulo.CoreModule/DataCore/TypeCodeTable.h"

DAVO_INSTANTIATE_CODEC(wire::Question)
DAVO_INSTANTIATE_CODEC(wire::Answer)
DAVO_INSTANTIATE_CODEC(wire::Unlisted)

namespace {

// Runs during static initialization, ahead of the tests.
[[maybe_unused]] const bool kIsRegistered = [] {
    sulo::TypeCodeTable::Current().AddType<wire::Question>(0xA1);
    sulo::TypeCodeTable::Current().AddType<wire::Answer>(0xB2);
    return true;
}();

}  // namespace
