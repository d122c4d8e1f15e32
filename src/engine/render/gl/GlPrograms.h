#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlTextures.h"

namespace engine {

/// The compiled forms of the shaders that have been drawn with.
class GlPrograms {
public:
    /// Where the programs expect the members of a Vertex.
    enum Attribute : GLuint { kPosition, kColor, kUv };

    /// Makes the material's program current, with all its parameters. Texture unit 0 is left to the main texture.
    void Use(const Material& material, const Mat4& worldToView, GlTextures& textures);
    void DropOrphans() { mPrograms.DropOrphans(); }

private:
    struct Uniform {
        NameHash name;
        GLenum type = 0;
        GLint location = 0;
    };

    struct Program {
        /// 0 if it did not compile.
        GlName name;
        GLint worldToView = -1;
        GLint time = -1;
        std::vector<Uniform> parameters;
    };

    static Program Compile(const Shader& shader);
    const Program& ProgramOf(const Shader& shader);

    GpuCopies<std::optional<Program>> mPrograms;
};

}  // namespace engine
