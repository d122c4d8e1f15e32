/*
 * Keeps a GPU copy of each texture in step with its picture, uploading just the rows written since
 * the last Bind.
 */
#include "engine/render/gl/GlTextures.h"

#include <glm/common.hpp>

#include "engine/platform/Screen.h"

namespace engine {

const GlImage& GlTextures::Bind(const Texture& texture, int unit) {
    // Comes first, since creating or resizing an image binds it to the active unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    GlImage& image = mImages.For(texture.mGpuKey);
    const Picture& picture = texture.GetPicture();
    Texture::Rows stale = std::exchange(texture.mWrittenRows, {});

    if (picture.Pixels().empty()) {
        const int divisor = Screen::Instance().GetQuality().targetDivisor;
        // A target shrinks by the divisor but never below one pixel: 5 by 1 over 2 gives 2 by 1.
        image.MakeDrawable(glm::max(texture.Size() / divisor, 1), texture.Format());
    } else if (image.TextureName() == 0) {
        image = GlImage(texture.Size(), texture.Format(), texture.GetFilter(), texture.GetWrap());
        stale = {0, texture.Size().y};
    }

    glBindTexture(GL_TEXTURE_2D, image.TextureName());
    if (stale.first < stale.end) image.Upload(picture, stale.first, stale.end);
    return image;
}

}  // namespace engine
