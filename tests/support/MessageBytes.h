/*
 * Converts messages to bytes and back, so that tests can compare or craft message bodies.
 */
#pragma once

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace test {

template <sulo::DataObject T>
sulo::Bytes Encoded(const T& message) {
    sulo::ByteBuffer buffer;
    sulo::Encode(message, buffer);
    // The view points into the local buffer, so the bytes are copied out.
    const sulo::ByteView body = buffer.GetAllReadBuff();
    return {body.begin(), body.end()};
}

template <sulo::DataObject T>
T Decoded(sulo::ByteView body) {
    sulo::ByteReader reader(body);
    T message;
    sulo::Decode(message, reader);
    return message;
}

}  // namespace test
