/*
 * Draws the view of each active camera into the screen or into the camera's target texture. For
 * each camera in PaintFrame, PaintView collects batches into mList, uploads and draws them, and
 * ApplyEffect may then redraw the result through a shader. Both steps share mList and the two
 * buffers, so a list has to be drawn before the next one is uploaded. When the screen and the
 * display differ in size, the cameras paint mSmallScreen, which is scaled onto the display at the
 * end.
 */
#include "engine/render/gl/Painter.h"

#include <cstddef>

#include <malloc.h>

#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// A software renderer takes kilobytes for every change of texture and frees them after the frame. If the C library
/// hands that memory back to the system each time, a crowd of many textures takes five times as long to draw.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    // Blocks of 4 MB or more get a mapping of their own, which goes back when freed; smaller ones
    // come from the heap, whose free end is kept up to 128 MB.
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void SetAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Everything but floats is normalised, so a colour byte of 255 arrives as 1.0. The call also
    // records the bound array buffer, which must be the vertex buffer by then.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

// Expects colours with alpha multiplied in. Additive and Multiply leave the surface's alpha as it
// was: for Multiply, a * d + d * (1 - a) is d.
void SetBlend(Blend blend) {
    blend == Blend::Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Alpha: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Opaque: return;
    }
}

// Scissors to the upright box around the clip's four corners, which is larger than the clip if the
// view is rotated. A corner at -0.5 after the transform becomes 0.25, or pixel 200 of 800.
void SetClip(const std::optional<Rect>& clip, const Mat4& worldToView, IVec2 surfaceSize) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);

    IVec2 min = surfaceSize;
    IVec2 max(0);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 seen = TransformPoint(worldToView, {clip->Min() + clip->Size() * corner, 0}) * 0.5F + 0.5F;
        const IVec2 pixel = glm::round(Vec2(Clamp01(seen.x), Clamp01(seen.y)) * Vec2(surfaceSize));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    if (clip->IsEmpty()) max = min;
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void DrawTriangles(const DrawList::Batch& batch) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace

Painter::Painter() {
    KeepFreedMemory();
    glDisable(GL_DITHER);
    // Bound first, because it records the index buffer and the attributes set below.
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    SetAttribute(GlPrograms::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute(GlPrograms::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
}

Picture Painter::Capture() {
    GlImage image;
    image.MakeDrawable(DisplaySize());
    PaintFrame(Surface::Of(image));
    return image.Download();
}

IVec2 Painter::DisplaySize() {
    return Screen::Instance().DisplaySize();
}

void Painter::Begin(const Surface& surface, std::optional<Color> clearColor) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.size.x, surface.size.y);
    if (!clearColor) return;
    const auto [r, g, b, a] = *clearColor;
    glClearColor(r * a, g * a, b * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Copy(const Surface& from, const Surface& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT,
                      from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

void Painter::PaintFrame(const Surface& display) {
    mTextures.DropOrphans();
    mPrograms.DropOrphans();
    glBindVertexArray(mVertexArray);
    // The vertex array does not remember this binding, and UploadList writes through it.
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);

    const IVec2 screenSize = Screen::Instance().Size();
    const bool isStretched = screenSize != display.size;
    if (isStretched) mSmallScreen.MakeDrawable(screenSize);
    const Surface screen = isStretched ? Surface::Of(mSmallScreen) : display;
    Begin(screen, kBlack);

    // A copy, since a renderer's code runs in between.
    const auto cameras = Camera::AllActive();
    mCameras.assign(cameras.begin(), cameras.end());
    for (Camera* camera : mCameras) {
        const Surface surface = camera->Target() ? Surface::Of(mTextures.Bind(*camera->Target())) : screen;
        PaintView(*camera, surface);
        if (camera->Effect()) ApplyEffect(*camera, surface);
    }

    if (isStretched) Copy(screen, display);
    // Where the window's buffers are swapped, its own framebuffer has to be the bound one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Painter::PaintView(Camera& camera, const Surface& surface) {
    camera.Collect(mList);
    Begin(surface, camera.ClearColor());
    UploadList();

    const Mat4 worldToView = camera.WorldToView();
    // Points into mList, which must not change during the loop. While it is null, the first batch
    // sets every state.
    const DrawState* previous = nullptr;
    for (const DrawList::Batch& batch : mList.Batches()) {
        const DrawState& state = batch.state;
        if (!previous || state.material != previous->material) {
            const Material& material = state.material ? *state.material : mDefaultMaterial;
            mPrograms.Use(material, worldToView, mTextures);
            SetBlend(material.GetBlend());
        }
        // A change of material leaves unit 0 alone, so the texture needs binding only when it
        // changes itself.
        if (!previous || state.texture != previous->texture) mTextures.Bind(*state.texture);
        if (!previous || state.clip != previous->clip) SetClip(state.clip, worldToView, surface.size);
        DrawTriangles(batch);
        previous = &state;
    }
    // Clears and blits obey the scissor too, so a clip left on would cut the next Begin or Copy.
    glDisable(GL_SCISSOR_TEST);
}

void Painter::ApplyEffect(const Camera& camera, const Surface& surface) {
    // A shader cannot reliably read the surface it is drawing into, so it reads a copy.
    mEffectSource.MakeDrawable(surface.size);
    Copy(surface, Surface::Of(mEffectSource));
    Begin(surface, std::nullopt);

    // One quad that fills the view, laid out in the world so that the shader knows where each pixel is.
    const Vec3 origin = camera.ScreenToWorld({0, 0});
    const Vec2 size = camera.PixelSize();
    // Maps the unit square onto the view: (0, 0) goes to origin and (1, 1) to origin plus both
    // edges.
    const Mat4 toWorld(Vec4(camera.ScreenToWorld({size.x, 0}) - origin, 0),
                       Vec4(camera.ScreenToWorld({0, size.y}) - origin, 0), Vec4(0), Vec4(origin, 1));
    constexpr Rect kWhole{0, 0, 1, 1};
    mList.Clear();
    mList.AddQuad(kWhole, kWhole, kWhite, toWorld, {});
    UploadList();

    mPrograms.Use(*camera.Effect(), camera.WorldToView(), mTextures);
    // The effect replaces the pixels, whatever blend its material has.
    SetBlend(Blend::Opaque);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mEffectSource.TextureName());
    DrawTriangles(mList.Batches().front());
}

void Painter::UploadList() {
    const auto upload = [](GLenum buffer, auto items) {
        glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, mList.Vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, mList.Indices());
}

}  // namespace engine
