/*
 * Keeps a texture's pixels in main memory and notes which rows were written, for the GPU copy to
 * catch up.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include <glm/vector_relational.hpp>

#include "sulo.CoreModule/Error.h"

namespace engine {

// The size and format are read before the body moves the picture away.
Texture::Texture(std::string name, Picture picture, Filter filter, Wrap wrap)
    : Texture(std::move(name), picture.Size(), picture.Format()) {
    mPicture = std::move(picture);
    mFilter = filter;
    mWrap = wrap;
}

Texture::Texture(std::string name, IVec2 size, PixelFormat format)
    : Asset(kKind, std::move(name)), mSize(size), mFormat(format) {
    Picture::CheckSize(size);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = [] {
        Picture picture({1, 1});
        picture.Set(0, 0, kWhite);
        return std::make_shared<Texture>("white", std::move(picture), Filter::Nearest);
    }();
    return white;
}

void Texture::Write(IVec2 topLeft, const Picture& patch) {
    // Clamping leaves topLeft unchanged only if the patch ends inside. The inner max keeps the
    // range valid for a larger patch, which the second test refuses.
    const bool fits = glm::clamp(topLeft, IVec2(0), glm::max(mPicture.Size() - patch.Size(), 0)) == topLeft &&
                      glm::all(glm::lessThanEqual(patch.Size(), mPicture.Size()));
    if (!fits || patch.Format() != mFormat) {
        throw sulo::Error(sulo::ErrorKind::InvalidArgument, "The patch does not fit the texture " + Name());
    }

    for (int y = 0; y < patch.Size().y; ++y) {
        std::ranges::copy(patch.Row(y), mPicture.Row(topLeft.y + y).begin() + topLeft.x * patch.BytesPerPixel());
    }
    // One range covers all writes: rows 10 to 20 and 50 to 60 give 10 to 60.
    mWrittenRows = {std::min(mWrittenRows.first, topLeft.y), std::max(mWrittenRows.end, topLeft.y + patch.Size().y)};
}

}  // namespace engine
