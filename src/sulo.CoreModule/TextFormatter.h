#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sulo {

class ITextFormatorProvider {
public:
    virtual ~ITextFormatorProvider() = default;

    virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
};

/// A template whose placeholders are words in braces, such as "Level {lv}". It is parsed once and filled often.
class TextFormatter {
public:
    explicit TextFormatter(std::string fmtStr);

    /// A placeholder that the provider has no value for stays as it is.
    std::string Format(const ITextFormatorProvider& provider) const;

private:
    /// Braces included.
    struct Match {
        std::size_t index;
        std::size_t length;
    };

    std::string mFormatStr;
    std::vector<Match> mMatches;
};

}  // namespace sulo
