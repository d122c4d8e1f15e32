/*
 * Projects unit shadows by way of a texture. Setup builds the shadow camera, its render target,
 * the ground patch that shows the target, and the root of the sprite copies. In a frame,
 * BegainDraw centres camera and patch and resets the count of used copies, Draw and DrawNode lay
 * slanted copies at the units' feet, and EndDraw hides the copies left over. The copies in
 * mCasters are kept between frames, with mUsedCasters parting those in use from the rest.
 */
#include "gameCore/world/ProjectorShadow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameBase/ShaderLookup.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/world/WorldSortingLayers.h"

namespace game {

namespace {

constexpr int kShadowCameraOrder = -100;
constexpr float kShadowCameraZ = -100;
constexpr float kGroundSlant = 0.5F;
constexpr std::string_view kCasterLayer = "ShadowCaster";

/// What the shadow camera makes of every sprite it draws: its coverage.
constexpr std::string_view kSilhouetteName = "game/ShadowSilhouette";
// Reads the texture's alpha and nothing of the sprite's colour, so copies that NextCaster makes
// transparent still leave a full silhouette.
constexpr std::string_view kSilhouetteSource = R"(
vec4 Shade() {
    return vec4(texture(mainTexture, uv).a);
}
)";

/// The ground patch under the shadow camera's view, dark where the texture is covered.
constexpr std::string_view kProjectorName = "game/ShadowProjector";
// With an opacity of 0.5, full coverage gives black at alpha 0.5 and a coverage of 0.4 gives 0.2.
constexpr std::string_view kProjectorSource = R"(
uniform sampler2D _ShadowTex;
uniform float _Opacity;

vec4 Shade() {
    return vec4(0.0, 0.0, 0.0, _Opacity * texture(_ShadowTex, uv).a);
}
)";

engine::Quat TurnAboutView(float radians) {
    return glm::angleAxis(radians, engine::Vec3(0, 0, 1));
}

}  // namespace

DAVO_COMPONENT(ProjectorShadow, engine::Component);

ProjectorShadow* ProjectorShadow::Instance() {
    if (sInstance) return sInstance.Get();
    auto& node = engine::World::Instance().PersistentScene().AddRoot(std::string(kResourceName));
    return &node.AddComponent<ProjectorShadow>();
}

engine::LayerMask ProjectorShadow::CasterLayers() {
    // Has to be the layer that Setup gives the root of the copies, hence the shared name.
    return engine::Layer::Define(kCasterLayer);
}

void ProjectorShadow::ActiveInstance(bool isActive) {
    if (sInstance) sInstance->GetNode().SetShown(isActive);
}

void ProjectorShadow::OnCreated() {
    if (sInstance && sInstance.Get() != this) {
        engine::Log::Error("{0} is Singleton!", "ProjectorShadow");
        // Here the first instance stays and the newcomer goes, before Setup gives it a camera or a
        // target.
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    Setup();
}

void ProjectorShadow::OnDestroyed() {
    if (sInstance.Get() == this) sInstance = nullptr;
}

void ProjectorShadow::Setup() {
    const engine::IVec2 size(mRenderTexSize);
    mShadowRT = std::make_shared<engine::RenderTarget>("ShadowRT", size, engine::PixelFormat::Alpha);

    mReplaceMat = std::make_shared<engine::Material>(std::string(kSilhouetteName),
                                                     gamebase::FindShader(kSilhouetteName, kSilhouetteSource));
    auto& cameraNode = GetNode().AddChild("shadowCamera");
    mShadowCam = &cameraNode.AddComponent<engine::Camera>();
    mShadowCam->SetSize(mProjectorSize);
    mShadowCam->SetOrder(kShadowCameraOrder);
    mShadowCam->SetClearColor(engine::kBlack);
    // No layer at all: the camera gets its sprites one by one, through Choose in NextCaster.
    mShadowCam->SetLayers({});
    mShadowCam->SetTarget(mShadowRT);
    mShadowCam->SetReplacementMaterial(mReplaceMat);

    mProjectorMat = std::make_shared<engine::Material>(std::string(kProjectorName),
                                                       gamebase::FindShader(kProjectorName, kProjectorSource));
    mProjectorMat->SetTexture("_ShadowTex", mShadowRT);
    mProjectorMat->SetFloat("_Opacity", mShadowOpacity);
    auto& projectorNode = GetNode().AddChild("projector");
    mProjector = &projectorNode.AddComponent<engine::MeshRenderer>();
    mProjector->SetOrderInLayer(WorldSortingLayers::kShadowOrder);
    mProjector->SetSharedMaterial(mProjectorMat);
    // 24 by 24 units around the patch's node, showing the whole texture. Its half side is the
    // value given to the camera as size, so a change to one must reach the other.
    const engine::Rect patch{-mProjectorSize, -mProjectorSize, mProjectorSize * 2, mProjectorSize * 2};
    mProjector->EditMesh().AddQuad(patch, engine::Color32(), {0, 0, 1, 1});

    auto& casters = GetNode().AddChild("casters");
    casters.SetLayer(engine::Layer::Define(kCasterLayer));
    mCasterRoot = &casters;
    TakeSlant();
}

// Works out the slant once, from Setup; a later change of the light's angles has no effect until
// this runs again. mSlant serves ShadowOffset, while the turns and the stretch serve DrawNode, and
// both must describe the same mapping.
void ProjectorShadow::TakeSlant() {
    // A point `h` over the feet falls `h / tan(elevation)` away from them on the ground, along the light's direction,
    // which the ground's slant squeezes in height. Across, the shadow is as wide as the figure.
    const float elevation = glm::radians(std::clamp(shadowRotationX, 5.0F, 90.0F));
    // The clamp above keeps the sine off zero; at its low end of 5 degrees a shadow reaches about
    // 11.4 times the height.
    const float reach = std::cos(elevation) / std::sin(elevation);
    const float heading = glm::radians(-shadowRotationY);
    const float m00 = 1;
    const float m01 = reach * std::sin(heading);
    const float m10 = 0;
    // With the light at 35 and -60 degrees, reach is about 1.43, m01 about 1.24 and m11 about
    // 0.36: a point 1 above the feet falls 1.24 to the right and 0.36 up.
    const float m11 = reach * std::cos(heading) * kGroundSlant;
    mSlant = engine::Mat4(1);
    // Matrices are indexed by column first, so these two say where a step up goes; a step sideways
    // stays as it is.
    mSlant[1][0] = m01;
    mSlant[1][1] = m11;

    // Nodes know no slant, so it is made of a turn, an uneven stretch and another turn.
    const float e = (m00 + m11) / 2;
    const float f = (m00 - m11) / 2;
    const float g = (m10 + m01) / 2;
    const float h = (m10 - m01) / 2;
    const float q = std::sqrt(e * e + h * h);
    const float r = std::sqrt(f * f + g * g);
    const float a1 = std::atan2(g, f);
    const float a2 = std::atan2(h, e);
    // For the default light this gives a turn of about -52 degrees on the copy, then a stretch of
    // 1.62 by 0.22 and a turn of about 10 degrees on the holder.
    mHolderRotation = TurnAboutView((a2 + a1) / 2);
    mHolderScale = {q + r, q - r, 1};
    mCopyRotation = TurnAboutView((a2 - a1) / 2);
}

engine::Vec2 ProjectorShadow::ShadowOffset(engine::Vec2 offsetFromFeet) const {
    return engine::Vec2(mSlant * engine::Vec4(offsetFromFeet, 0, 1));
}

void ProjectorShadow::BegainDraw(engine::Vec3 cameraFllowPosition) {
    // Camera and patch share x and y, so a silhouette shows at the spot where its copy lies. These
    // are local positions used as world ones, which holds while the shadow's own node stays at the
    // origin.
    mShadowCam->GetNode().SetLocalPosition({cameraFllowPosition.x, cameraFllowPosition.y, kShadowCameraZ});
    mProjector->GetNode().SetLocalPosition({cameraFllowPosition.x, cameraFllowPosition.y, 0});
    mUsedCasters = 0;
}

void ProjectorShadow::Draw(const CEntity& ga) {
    DrawNode(ga.Trans(), ga.Trans().WorldPosition());
}

void ProjectorShadow::DrawNode(engine::Node& unitNode, engine::Vec3 feet) {
    unitNode.GetComponentsInChildren(rendererCache, engine::Hidden::Skip);
    for (engine::SpriteRenderer* source : rendererCache) {
        if (!source->IsActive() || !source->GetSprite()) continue;
        Caster& caster = NextCaster();
        engine::Node& holder = *caster.holder;
        holder.SetLocalPosition({feet.x, feet.y, 0});
        holder.SetLocalRotation(mHolderRotation);
        holder.SetLocalScale(mHolderScale);
        const engine::Vec3 offset = source->GetNode().WorldPosition() - feet;
        engine::Node& copyNode = caster.copy->GetNode();
        // The offset takes the first turn here because the holder adds just the stretch and the
        // second turn. Measuring from the feet keeps a point at the feet in place, so the shadow
        // stays joined to the unit.
        copyNode.SetLocalPosition(mCopyRotation * engine::Vec3(offset.x, offset.y, 0));
        copyNode.SetLocalRotation(mCopyRotation);
        copyNode.SetLocalScale(source->GetNode().WorldScale());
        caster.copy->SetSprite(source->GetSprite());
        caster.copy->SetMirrored(source->IsMirrored());
        if (!holder.IsShown()) holder.SetShown(true);
    }
}

void ProjectorShadow::Clear() {
    mUsedCasters = 0;
    EndDraw();
}

ProjectorShadow::Caster& ProjectorShadow::NextCaster() {
    if (mUsedCasters == mCasters.size()) {
        auto& holder = mCasterRoot->AddChild("caster");
        auto& copy = holder.AddChild("sprite").AddComponent<engine::SpriteRenderer>();
        // The scene's cameras are to see nothing of it, should they draw its layer.
        copy.SetColor(engine::kTransparent);
        mShadowCam->Choose(copy);
        mCasters.push_back({&holder, &copy});
    }
    // The reference is good until the next call, which may grow the vector and move its elements.
    return mCasters[mUsedCasters++];
}

void ProjectorShadow::EndDraw() {
    for (std::size_t unused = mUsedCasters; unused < mCasters.size(); ++unused) {
        engine::Node& holder = *mCasters[unused].holder;
        // Shown copies always come first in the list, as they are taken from the front and shown
        // at once. After 10 copies in one frame and 6 in the next, this hides 6 to 9 and stops at
        // the first one already hidden.
        if (!holder.IsShown()) break;
        holder.SetShown(false);
    }
}

}  // namespace game
