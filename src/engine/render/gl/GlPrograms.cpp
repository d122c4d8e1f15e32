/*
 * Builds a GL program from a shader's two sections and makes it current with a material's values.
 * Use asks ProgramOf for the program, which compiles it on first need and keeps the result,
 * failures included, under the shader's key. Each section is wrapped in a fixed frame that holds
 * main and calls the section's own Place or Shade. A failed compile or link travels as an Error up
 * to Compile, which logs it, and the default shader's program stands in.
 */
#include "engine/render/gl/GlPrograms.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

// The time uniform wraps here, because a float's steps grow with its value: below 3600 they are at
// most 1/4096. A game time of 7250 reaches the shader as 50.
constexpr double kTimePeriod = 3600;

constexpr std::string_view kCommonHead = R"(#version 300 es
precision highp float;
precision highp int;
uniform float time;
)";

// Colour is multiplied by alpha here, so half-transparent red (1, 0, 0, 0.5) goes on as (0.5, 0,
// 0, 0.5). Place runs after the outputs are set and before the projection, so a worldPosition it
// changes moves the vertex.
constexpr std::string_view kVertexFrame = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
uniform mat4 worldToView;
out vec3 worldPosition;
out vec4 color;
out vec2 uv;
void Place();
void main() {
    worldPosition = vertexPosition;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    uv = vertexUv;
    Place();
    gl_Position = vec4((worldToView * vec4(worldPosition, 1.0)).xy, 0.0, 1.0);
}
)";

constexpr std::string_view kFragmentFrame = R"(
uniform sampler2D mainTexture;
in vec3 worldPosition;
in vec4 color;
in vec2 uv;
out vec4 shadedColor;
vec4 Shade();
void main() {
    shadedColor = Shade();
}
)";

/// Raises an Error with the driver's first complaint; the others mostly follow from it.
[[noreturn]] void Complain(GLuint name, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(name, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw sulo::Error(sulo::ErrorKind::Data, std::string(text.substr(0, text.find('\n'))));
}

void AddStage(GLuint program, GLenum stage, std::string_view frame, std::string_view code, std::ptrdiff_t firstLine) {
    // The #line directive numbers the line after it, so complaints count in the shader's own text
    // and not in head and frame.
    const std::string source = sulo::Format("{0}{1}#line {2}\n{3}\n", kCommonHead, frame, firstLine, code);
    const char* text = source.c_str();
    const GlName shader = GlName::Shader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) Complain(shader, glGetShaderInfoLog);
    // GL keeps an attached shader until its program lets go of it, so the GlName may delete it on
    // return.
    glAttachShader(program, shader);
}

GlName Link(std::string_view shade, std::string_view place) {
    GlName program = GlName::Program();
    AddStage(program, GL_FRAGMENT_SHADER, kFragmentFrame, shade, 1);
    AddStage(program, GL_VERTEX_SHADER, kVertexFrame, place, std::ranges::count(shade, '\n') + 1);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) Complain(program, glGetProgramInfoLog);
    return program;
}

}  // namespace

void GlPrograms::Use(const Material& material, const Mat4& worldToView, GlTextures& textures) {
    const Program& program = ProgramOf(*material.GetShader());
    glUseProgram(program.name);
    glUniformMatrix4fv(program.worldToView, 1, GL_FALSE, glm::value_ptr(worldToView));
    glUniform1f(program.time, static_cast<float>(std::fmod(Clock::GameTime(), kTimePeriod)));

    int unit = 0;
    for (const auto& [name, type, location] : program.parameters) {
        const Vec4 vector = material.GetVector(name);
        switch (type) {
            case GL_FLOAT: glUniform1f(location, vector.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, glm::value_ptr(vector)); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, glm::value_ptr(vector)); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, glm::value_ptr(vector)); break;
            case GL_FLOAT_MAT4:
                glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(material.GetMatrix(name)));
                break;
            case GL_SAMPLER_2D: {
                const std::shared_ptr<Texture> texture = material.GetTexture(name);
                // Incremented before use, so the first sampler gets unit 1.
                textures.Bind(texture ? *texture : *Texture::White(), ++unit);
                glUniform1i(location, unit);
                break;
            }
            default: break;
        }
    }
}

GlPrograms::Program GlPrograms::Compile(const Shader& shader) {
    Program program;
    try {
        program.name = Link(shader.FragmentSection(), shader.VertexSection());
    } catch (const sulo::Error& error) {
        Log::Error("The shader {0} does not compile: {1}", shader.Name(), error.what());
        return program;
    }
    program.worldToView = glGetUniformLocation(program.name, "worldToView");
    program.time = glGetUniformLocation(program.name, "time");

    GLint count = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, i, name.size(), nullptr, &length, &type, name.data());
        if (!shader.HasParameter(name.data())) continue;
        program.parameters.push_back({name.data(), type, glGetUniformLocation(program.name, name.data())});
    }
    return program;
}

const GlPrograms::Program& GlPrograms::ProgramOf(const Shader& shader) {
    std::optional<Program>& program = mPrograms.For(shader.mGpuKey);
    // An entry that failed still holds a Program, with name 0, so the shader is compiled and
    // logged just once while its entry lasts. The default shader returns its own program even
    // then, which ends the recursion.
    if (!program) program = Compile(shader);
    return program->name != 0 || &shader == Shader::Default().get() ? *program : ProgramOf(*Shader::Default());
}

}  // namespace engine
