/*
 * Scans shader source, without parsing it fully, for the line that starts the vertex section and
 * for the uniforms that both sections declare. Both scans step from token to token, so comments
 * are passed over whole.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kVertexMark = "#vertex";

bool IsWordUnit(unsigned char unit) {
    return std::isalnum(unit) || unit == '_';
}

/// The length of the word, comment or single sign that the text starts with.
std::size_t TokenLength(std::string_view text) {
    const auto through = [text](std::string_view end) {
        const std::size_t at = text.find(end, 2);
        return at == std::string_view::npos ? text.size() : at + end.size();
    };
    if (text.starts_with("//")) return through("\n");
    if (text.starts_with("/*")) return through("*/");
    // At least 1, so that the scanning loops always advance.
    return std::max<std::size_t>(std::ranges::find_if_not(text, IsWordUnit) - text.begin(), 1);
}

std::size_t FindVertexMark(std::string_view source) {
    for (std::size_t at = 0; at < source.size(); at += TokenLength(source.substr(at))) {
        if (source.substr(at).starts_with(kVertexMark)) return at;
    }
    return std::string_view::npos;
}

// The name is the last word before a comma or semicolon: "uniform vec2 _A, _B;" gives _A and _B.
std::vector<NameHash> FindUniforms(std::string_view source) {
    std::vector<NameHash> names;
    bool isInDeclaration = false;
    std::string_view lastWord;
    while (!source.empty()) {
        const std::string_view token = source.substr(0, TokenLength(source));
        source.remove_prefix(token.size());

        if (IsWordUnit(token.front())) lastWord = token;
        if (isInDeclaration && (token == "," || token == ";")) names.emplace_back(lastWord);
        isInDeclaration = token == "uniform" || (isInDeclaration && token != ";");
    }
    return names;
}

}  // namespace

// The mark and the parameters are read from mSource, so it must stay declared before them.
Shader::Shader(std::string name, std::string source)
    : Asset(kKind, std::move(name)),
      mSource(std::move(source)),
      mVertexMark(FindVertexMark(mSource)),
      mParameters(FindUniforms(mSource)) {}

const std::shared_ptr<Shader>& Shader::Default() {
    static const auto shader =
        std::make_shared<Shader>("default", "vec4 Shade() { return texture(mainTexture, uv) * color; }");
    return shader;
}

std::string_view Shader::VertexSection() const {
    // An empty Place leaves every vertex as it is.
    if (mVertexMark == std::string_view::npos) return "void Place() {}";
    return std::string_view(mSource).substr(mVertexMark + kVertexMark.size());
}

bool Shader::HasParameter(NameHash name) const {
    return std::ranges::find(mParameters, name) != mParameters.end();
}

}  // namespace engine
