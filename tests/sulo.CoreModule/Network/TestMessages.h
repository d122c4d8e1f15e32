#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

/// The first two are in the TypeCodeTable, with the codes 0xA1 and 0xB2.
namespace wire {

struct Question {
    std::int32_t number{};
};
DAVO_MESSAGE(Question, number);

struct Answer {
    std::int32_t number{};
};
DAVO_MESSAGE(Answer, number);

struct Unlisted {
    std::vector<std::uint8_t> bytes;
};
DAVO_MESSAGE(Unlisted, bytes);

}  // namespace wire
