/*
 * Pairs a GL object's name with the function that deletes it, and calls that function when the
 * holder dies. The factories choose the pair, and Generate fits the calls that work on arrays to a
 * single name. Since only moves are declared, a name has one owner at a time.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine {

/// Owns one object of the current GL context.
class GlName {
public:
    static GlName Buffer() { return Generate<glGenBuffers, glDeleteBuffers>(); }
    static GlName Framebuffer() { return Generate<glGenFramebuffers, glDeleteFramebuffers>(); }
    static GlName Texture() { return Generate<glGenTextures, glDeleteTextures>(); }
    static GlName VertexArray() { return Generate<glGenVertexArrays, glDeleteVertexArrays>(); }
    static GlName Program() { return {glCreateProgram(), glDeleteProgram}; }
    static GlName Shader(GLenum stage) { return {glCreateShader(stage), glDeleteShader}; }

    GlName() = default;
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    ~GlName() {
        if (mName != 0) mDelete(mName);
    }

    // Swaps instead of deleting: the old object goes when other does, which is at once if other is
    // a temporary. Moving into itself changes nothing.
    GlName& operator=(GlName&& other) noexcept {
        std::swap(mName, other.mName);
        std::swap(mDelete, other.mDelete);
        return *this;
    }

    /// 0 while it owns nothing.
    operator GLuint() const { return mName; }

private:
    GlName(GLuint name, void (*destroy)(GLuint)) : mName(name), mDelete(destroy) {}

    template <auto Create, auto Delete>
    static GlName Generate() {
        GLuint created = 0;
        Create(1, &created);
        return {created, [](GLuint name) { Delete(1, &name); }};
    }

    GLuint mName = 0;
    void (*mDelete)(GLuint) = nullptr;
};

}  // namespace engine
