#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "startup/script/ScriptClass.h"
#include "sulo.CoreModule/Format.h"

namespace startup::script {

/// The most arguments that a script may give a format operation, which takes them one by one as Lua passes them; a
/// script with a list spreads it with table.unpack.
inline constexpr std::size_t kMaxFormatArgs = 8;

/// The script's values as arguments of a composite format: nil as an empty text, numbers, bools and texts as they
/// are, anything else as an empty text. The arguments borrow the texts of `values`.
std::vector<sulo::FormatArg> ToFormatArgs(std::span<const std::any> values);

namespace detail {

template <std::size_t>
using AnyArg = std::any;

template <class Fixed, std::size_t N>
struct WithFormatArgs;

template <class... Fixed, std::size_t N>
struct WithFormatArgs<std::tuple<Fixed...>, N> {
    /// A callable of the fixed parameters and N more of any kind, which calls `format(fixed..., args)`.
    template <class F>
    static auto Make(F format) {
        return Make(std::move(format), std::make_index_sequence<N>());
    }

    template <class F, std::size_t... I>
    static auto Make(F format, std::index_sequence<I...>) {
        return [format](Fixed... fixed, AnyArg<I>... args) {
            const std::array<std::any, N> values{std::move(args)...};
            const std::vector<sulo::FormatArg> formatArgs = ToFormatArgs(values);
            return format(std::forward<Fixed>(fixed)..., std::span<const sulo::FormatArg>(formatArgs));
        };
    }
};

template <class Fixed, class T, class F, std::size_t... N>
void AddFormatStatics(ClassBuilder<T>& builder, std::string_view name, const F& format, std::index_sequence<N...>) {
    (builder.Static(name, WithFormatArgs<Fixed, N>::Make(format)), ...);
}

}  // namespace detail

/// Binds `name` once for each number of format arguments from none to kMaxFormatArgs after the parameters `Fixed`
/// (a std::tuple of their types). `format` takes the fixed parameters and a span of sulo::FormatArg.
template <class Fixed, class T, class F>
void AddFormatStatics(ClassBuilder<T>& builder, std::string_view name, const F& format) {
    detail::AddFormatStatics<Fixed>(builder, name, format, std::make_index_sequence<kMaxFormatArgs + 1>());
}

}  // namespace startup::script
