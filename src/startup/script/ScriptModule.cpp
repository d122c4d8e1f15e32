/*
 * Splits a module's text in a single pass over its lines, collecting them in a current file that
 * is stored when a mark line or the end of the text is reached. Files come out in the order of
 * their marks, and a name used twice gives two entries.
 */
#include "startup/script/ScriptModule.h"

#include <algorithm>

namespace startup::script {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The file that a line starts, or nothing for an ordinary line.
std::string_view FileStartedBy(std::string_view line) {
    if (!line.starts_with(ScriptModule::kFileMark)) return {};
    const std::string_view name = line.substr(ScriptModule::kFileMark.size());
    // The size test refuses a bare ".lua". A refused mark stays in the text as an ordinary line,
    // which Lua reads as a comment.
    if (!name.ends_with(".lua") || name.size() == 4 || !ScriptModule::IsPlainName(name)) return {};
    return name;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

bool ScriptModule::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

ScriptModule ScriptModule::Parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    ScriptModule module;
    File current{std::string(kDefaultFile), {}};
    auto finish = [&] {
        // The moved-from file is not read again: it is either replaced at once or the parse is
        // over.
        if (!IsBlank(current.text)) module.files.push_back(std::move(current));
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view bare = line;
        // The carriage return is ignored only for recognising a mark; ordinary lines keep theirs.
        if (bare.ends_with('\r')) bare.remove_suffix(1);
        if (const std::string_view name = FileStartedBy(bare); !name.empty()) {
            finish();
            current = File{std::string(name), {}};
            continue;
        }
        current.text.append(line);
        if (end != std::string_view::npos) current.text.push_back('\n');
    }
    finish();
    return module;
}

}  // namespace startup::script
