#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace startup::script {

/// The source text of a module, cut into its files. A line that is exactly "--@file NAME.lua" starts the file
/// NAME.lua; text before the first such line, or a text without any, is the file "DAVOHotFix.lua". Each file keeps
/// its own line numbers, so that an error names the line that a person sees in that file.
struct ScriptModule {
    struct File {
        std::string name;
        std::string text;
    };

    static constexpr std::string_view kDefaultFile = "DAVOHotFix.lua";
    static constexpr std::string_view kFileMark = "--@file ";

    /// Files that hold nothing but blank lines are left out.
    static ScriptModule Parse(std::string_view text);

    /// A name that may stand for a file: one component of letters, digits, '.', '_' and '-', not "." or "..".
    static bool IsPlainName(std::string_view name);

    std::vector<File> files;
};

}  // namespace startup::script
