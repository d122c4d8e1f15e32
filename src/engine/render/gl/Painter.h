#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/GlPrograms.h"

namespace engine {

/// Turns what the cameras collect into GL calls. It lives and dies within the window's context.
class Painter {
public:
    Painter();

    /// Into the window.
    void Paint() { PaintFrame({0, DisplaySize()}); }
    /// What Paint would show.
    Picture Capture();

private:
    /// Something to draw into.
    struct Surface {
        static Surface Of(const GlImage& image) { return {image.FramebufferName(), image.Size()}; }

        GLuint framebuffer = 0;
        IVec2 size{0};
    };

    static IVec2 DisplaySize();
    static void Begin(const Surface& surface, std::optional<Color> clearColor);
    static void Copy(const Surface& from, const Surface& to);

    void PaintFrame(const Surface& display);
    void PaintView(Camera& camera, const Surface& surface);
    void ApplyEffect(const Camera& camera, const Surface& surface);
    void UploadList();

    GlTextures mTextures;
    GlPrograms mPrograms;
    GlName mVertexArray = GlName::VertexArray();
    GlName mVertexBuffer = GlName::Buffer();
    GlName mIndexBuffer = GlName::Buffer();
    /// The screen, while it has fewer pixels than the display.
    GlImage mSmallScreen;
    GlImage mEffectSource;

    const Material mDefaultMaterial{"default"};
    std::vector<Camera*> mCameras;
    DrawList mList;
};

}  // namespace engine
