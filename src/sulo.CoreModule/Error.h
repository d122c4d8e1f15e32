/*
 * Gives the core library one exception type: the kind lets a catcher branch on the failure, while
 * the message goes to std::runtime_error and comes back through what().
 */
#pragma once

#include <stdexcept>
#include <string>

namespace sulo {

enum class ErrorKind {
    General,
    EndOfData,
    IndexOutOfRange,
    InvalidArgument,
    ArgumentOutOfRange,
    NotSupported,
    NotImplemented,
    OutOfMemory,
    Data,
    FileSystem,
};

/// Every failure that the core library raises.
class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message) : std::runtime_error(message), mKind(kind) {}

    ErrorKind Kind() const { return mKind; }

private:
    ErrorKind mKind;
};

}  // namespace sulo
