#include "engine/render/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr std::uint32_t kSignBit = 0x8000'0000;
/// Beyond this many moves a sighting, on average, an insertion sort costs more than a full one, which compares each
/// item about log2(n) times.
constexpr std::size_t kMovesPerSighting = 8;

std::vector<Camera*> sActive;
/// Counts up with every frame of every camera.
std::uint32_t sLastDrawnStamp = 0;

std::uint32_t LowFirst(int number) {
    return static_cast<std::uint32_t>(number) ^ kSignBit;
}

/// A number that is the lower the farther the depth is. Unlike floats these can be sorted when one is NaN.
std::uint32_t FarFirst(float depth) {
    // The addition turns -0 into 0.
    const auto bits = std::bit_cast<std::uint32_t>(depth + 0.0F);
    return bits & kSignBit ? bits : ~bits ^ kSignBit;
}

std::uint64_t Pack(std::uint64_t high, std::uint32_t low) {
    return high << 32 | low;
}

/// A crowd's renderers and their nodes outgrow the caches, and the camera's two walks over them would wait on each in
/// turn. So each walk asks for what it reads of a renderer a few steps ahead; the walk over all renderers, short a
/// step, also asks for their nodes, which only a renderer already fetched can name, half as far ahead. Over the
/// renderers in drawing order, whose steps are long, asking for the nodes as well did not pay.
constexpr std::size_t kRenderersAhead = 8;
constexpr std::size_t kNodesAhead = kRenderersAhead / 2;
constexpr std::size_t kDrawnAhead = 6;
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kRendererLines = 2;
/// The world matrix, the flags and the layer.
constexpr std::size_t kNodeLines = 3;

void Prefetch(const void* object, std::size_t lines) {
    const auto* bytes = static_cast<const char*>(object);
    for (std::size_t line = 0; line < lines; ++line) __builtin_prefetch(bytes + line * kCacheLine);
}

/// Sorts items that are nearly in order by insertion; false, with the items in some order, as soon as they would
/// move more than `budget` places in all, so that a shuffled range costs no more than the budget.
template <class T>
bool SortNearlySorted(std::span<T> items, std::size_t budget) {
    for (std::size_t next = 1; next < items.size(); ++next) {
        if (!(items[next] < items[next - 1])) continue;
        const T item = items[next];
        std::size_t place = next;
        do {
            items[place] = items[place - 1];
            --place;
        } while (place > 0 && item < items[place - 1]);
        items[place] = item;
        if (next - place > budget) return false;
        budget -= next - place;
    }
    return true;
}

}  // namespace

DAVO_COMPONENT(Camera, Component);

Camera* Camera::Main() {
    const auto isMain = [](const Camera* camera) { return camera->GetNode().Tag() == kMainTag; };
    const auto cameras = AllActive();
    const auto found = std::ranges::find_if(cameras, isMain);
    return found == cameras.end() ? nullptr : *found;
}

std::span<Camera* const> Camera::AllActive() {
    if (!std::ranges::is_sorted(sActive, {}, &Camera::mOrder)) std::ranges::stable_sort(sActive, {}, &Camera::mOrder);
    return sActive;
}

float Camera::Size() const {
    constexpr float kSmallest = 1e-4F;
    return mSize > kSmallest ? mSize : kSmallest;
}

IVec2 Camera::PixelSize() const {
    if (mTarget) return mTarget->Size();
    const Screen* screen = Screen::TryInstance();
    return screen ? screen->Size() : Screen::kDefaultSize;
}

float Camera::Aspect() const {
    const Vec2 pixels = PixelSize();
    return pixels.x / pixels.y;
}

void Camera::SetClearColor(std::optional<Color> color) {
    mClears = color.has_value();
    mClearColor = color.value_or(mClearColor);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 offset = glm::conjugate(GetNode().WorldRotation()) * (point - GetNode().WorldPosition());
    const Vec2 middle = Vec2(PixelSize()) * 0.5F;
    return middle + offset * (middle.y / Size());
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    const Vec2 middle = Vec2(PixelSize()) * 0.5F;
    return GetNode().WorldPosition() + GetNode().WorldRotation() * Vec3((point - middle) * (Size() / middle.y), 0);
}

Vec3 Camera::Forward() const {
    return GetNode().WorldRotation() * Vec3(0, 0, 1);
}

Mat4 Camera::WorldToView() const {
    Mat4 toCamera = glm::mat4_cast(glm::conjugate(GetNode().WorldRotation()));
    toCamera[3] = toCamera * Vec4(-GetNode().WorldPosition(), 1);
    const Vec4 scale(1.0F / HalfExtent(), 0, 1);
    return {toCamera[0] * scale, toCamera[1] * scale, toCamera[2] * scale, toCamera[3] * scale};
}

std::optional<Rect> Camera::VisibleArea() const {
    constexpr float kLeastTilt = 1e-5F;
    const glm::mat3 axes = glm::mat3_cast(GetNode().WorldRotation());
    if (glm::length(Vec2(axes[2])) > kLeastTilt) return std::nullopt;

    const Vec2 center = GetNode().WorldPosition();
    const Vec2 half = HalfExtent();
    const Vec2 reach = glm::abs(Vec2(axes[0])) * half.x + glm::abs(Vec2(axes[1])) * half.y;
    return Rect::FromCorners(center - reach, center + reach);
}

void Camera::Collect(DrawList& list) {
    FindSightings();
    SortSightings();

    list.Clear(mReplacementMaterial.get());
    const std::uint32_t lastStamp = std::exchange(mDrawnStamp, ++sLastDrawnStamp);
    mDrawnCount = 0;
    Renderer* previous = nullptr;
    for (std::size_t at = 0; at < mSightings.size(); ++at) {
        if (at + kDrawnAhead < mSightings.size()) Prefetch(mSightings[at + kDrawnAhead].renderer, kRendererLines);
        const Sighting& sighting = mSightings[at];
        // One that was chosen may have been sighted twice.
        if (std::exchange(previous, sighting.renderer) == sighting.renderer) continue;
        previous->mDrawnRanks.Set(lastStamp, {mDrawnStamp, mDrawnCount++});
        try {
            sighting.renderer->Draw(list, *this);
        } catch (const std::exception& error) {
            Log::Error("{0}: {1}", sighting.renderer->GetNode().Path(), error.what());
        }
    }
}

void Camera::FindSightings() {
    const std::optional<Rect> view = VisibleArea();
    const Vec3 forward = Forward();
    const auto lookAt = [&](Renderer& renderer) {
        const std::optional<Rect> bounds = renderer.WorldBounds();
        if (view && bounds && !view->Overlaps(*bounds)) return;
        // Not measured from the camera: its distance would round away the small offsets between a figure's layers.
        const float depth = glm::dot(renderer.GetNode().WorldPosition(), forward);
        const Sighting sighting{Pack(LowFirst(renderer.mSortingLayer.Rank()), LowFirst(renderer.mOrderInLayer)),
                                Pack(FarFirst(depth), renderer.mSerial), &renderer};
        // A chosen one that is also in the layers is sighted twice alike, and so takes its place once.
        const std::optional<std::uint32_t> place = renderer.mDrawnRanks.Of(mDrawnStamp);
        if (place && *place < mKept.size()) {
            mKept[*place] = sighting;
        } else {
            mNewcomers.push_back(sighting);
        }
    };

    // Those that it drew last time go to their places then, so that they are nearly in order.
    mKept.assign(mDrawnCount, Sighting{});
    mNewcomers.clear();
    const std::span<Renderer* const> all = Renderer::AllActive();
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (at + kRenderersAhead < all.size()) Prefetch(all[at + kRenderersAhead], kRendererLines);
        if (at + kNodesAhead < all.size()) Prefetch(&all[at + kNodesAhead]->GetNode(), kNodeLines);
        if (mLayers.Contains(all[at]->GetNode().GetLayer())) lookAt(*all[at]);
    }
    for (const Ref<Renderer>& renderer : mChosen) {
        if (renderer && renderer->IsActive()) lookAt(*renderer);
    }
}

void Camera::SortSightings() {
    std::erase_if(mKept, [](const Sighting& sighting) { return !sighting.renderer; });
    if (!SortNearlySorted(std::span(mKept), mKept.size() * kMovesPerSighting)) std::sort(mKept.begin(), mKept.end());
    std::sort(mNewcomers.begin(), mNewcomers.end());
    mSightings.resize(mKept.size() + mNewcomers.size());
    std::merge(mKept.begin(), mKept.end(), mNewcomers.begin(), mNewcomers.end(), mSightings.begin());
    // Those drawn now are the next frame's kept ones, so that the second frame of a crowd needs no more memory than
    // the first.
    mKept.reserve(mSightings.size());
}

void Camera::OnEnabled() {
    sActive.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(sActive, this);
}

}  // namespace engine
