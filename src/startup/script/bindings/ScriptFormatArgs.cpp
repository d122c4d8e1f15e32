/*
 * Turns the loosely typed values of a script call into arguments for the composite formatter,
 * testing for four exact types in turn.
 */
#include "startup/script/bindings/ScriptFormatArgs.h"

#include <cstdint>
#include <string>

namespace startup::script {

std::vector<sulo::FormatArg> ToFormatArgs(std::span<const std::any> values) {
    std::vector<sulo::FormatArg> args;
    args.reserve(values.size());
    for (const std::any& value : values) {
        if (const auto* text = std::any_cast<std::string>(&value)) {
            args.emplace_back(std::string_view(*text));
        } else if (const auto* whole = std::any_cast<std::int64_t>(&value)) {
            args.emplace_back(*whole);
        } else if (const auto* number = std::any_cast<double>(&value)) {
            args.emplace_back(*number);
        } else if (const auto* flag = std::any_cast<bool>(&value)) {
            args.emplace_back(*flag);
        } else {
            // The fallback still adds an argument, so later ones keep their index: with nil and 5,
            // the 5 stays {1}.
            args.emplace_back(std::string_view());
        }
    }
    return args;
}

}  // namespace startup::script
