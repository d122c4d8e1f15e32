#include "packer/SourceLines.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <yaml-cpp/yaml.h>

namespace packer {
namespace {

/// A step of a JSON pointer, with "~1" and "~0" undone.
std::string Unescape(std::string_view token) {
    std::string key;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] == '~' && i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
            key += token[i + 1] == '0' ? '~' : '/';
            ++i;
        } else {
            key += token[i];
        }
    }
    return key;
}

int LineOf(const YAML::Node& node) {
    return node.Mark().is_null() ? 0 : node.Mark().line + 1;
}

/// The node's value under a step of a pointer; one that is not defined when there is none. Copying a node that is
/// not there is safe, assigning one is not.
YAML::Node Child(const YAML::Node& node, const std::string& key) {
    if (node.IsMap()) return node[key];
    if (!node.IsSequence()) return YAML::Node(YAML::NodeType::Undefined);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size() || index >= node.size()) {
        return YAML::Node(YAML::NodeType::Undefined);
    }
    return node[index];
}

}  // namespace

int LineOfOffset(std::string_view text, std::size_t offset) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

int LineOfPointer(std::string_view document, std::string_view pointer) {
    YAML::Node node;
    try {
        node.reset(YAML::Load(std::string(document)));
    } catch (const YAML::Exception&) {
        return 0;
    }
    int line = LineOf(node);
    while (!pointer.empty() && pointer.front() == '/') {
        pointer.remove_prefix(1);
        const std::size_t slash = pointer.find('/');
        const std::string key = Unescape(pointer.substr(0, slash));
        pointer = slash == pointer.npos ? std::string_view() : pointer.substr(slash);

        const YAML::Node next = Child(node, key);
        if (!next.IsDefined()) break;
        // Assigning one node to another would copy the value into the document.
        node.reset(next);
        line = LineOf(node);
    }
    return line;
}

}  // namespace packer
