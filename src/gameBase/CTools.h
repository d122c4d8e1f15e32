#pragma once

#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sulo.CoreModule/ListCache.h"

namespace engine {
class Animator;
class Camera;
class MeshRenderer;
}  // namespace engine

/// Small operations that the game uses everywhere: searches of the scene tree, layers of whole branches, numbers and
/// colours written into text builders without temporary strings, integer lists and bit flags.
namespace gamebase::Util::CTools {

/// How TryGetChildComponent compares names.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

bool NamesEqual(std::string_view a, std::string_view b, StringComparison comparisonType);

// The tree

/// The first element that `match` accepts, or an empty one.
template <class Range, class Match>
std::ranges::range_value_t<Range> Find(const Range& arr, Match&& match) {
    for (const auto& element : arr) {
        if (match(element)) return element;
    }
    return {};
}

/// Calls `action` on every T on `t` and below it, parents first.
template <class T, class Action>
void ForEachChildNode(engine::Node& t, Action&& action, bool includeInactive) {
    auto list = sulo::ListCache<T*>::Get();
    t.GetComponentsInChildren(*list, includeInactive ? engine::Hidden::Include : engine::Hidden::Skip);
    for (T* component : *list) action(*component);
}

/// The first T on or below `t`, in tree order, whose node bears that name.
template <class T>
T* TryGetChildComponent(engine::Node& t, std::string_view name, StringComparison comparisonType, bool includeInactive) {
    auto list = sulo::ListCache<T*>::Get();
    t.GetComponentsInChildren(*list, includeInactive ? engine::Hidden::Include : engine::Hidden::Skip);
    for (T* component : *list) {
        if (NamesEqual(component->GetNode().Name(), name, comparisonType)) return component;
    }
    return nullptr;
}

/// The T on the node at `path` below `t`; with `bAddComp`, one is added to a node that has none.
template <class T>
T* FindChildGetComponet(engine::Node& t, std::string_view path, bool bAddComp) {
    engine::Node* node = t.Find(path);
    if (!node) return nullptr;
    if (T* component = node->GetComponent<T>()) return component;
    return bAddComp ? &node->AddComponent<T>() : nullptr;
}

/// Fills `ret` with every T on or below `t` that `match` accepts, parents first.
template <class T, class Match>
void GetChildNodes(engine::Node& t, std::vector<T*>& ret, Match&& match, bool includeInactive) {
    t.GetComponentsInChildren(ret, includeInactive ? engine::Hidden::Include : engine::Hidden::Skip);
    std::erase_if(ret, [&](T* component) { return !match(component); });
}

engine::Node* GetSceneRootObject(const engine::Scene& scn, std::string_view objectName);

/// The first T on a root node of the scene.
template <class T>
T* FindInSceneRootObjects(const engine::Scene& scn) {
    for (const auto& root : scn.Roots()) {
        if (T* component = root->GetComponent<T>()) return component;
    }
    return nullptr;
}

/// The ground of a map is one mesh that covers it all, on a root node.
engine::MeshRenderer* FindSceneTerrain(const engine::Scene& scn);
/// The first camera on a root node tagged as the main one.
engine::Camera* FindSceneMainCamera(const engine::Scene& scn);

/// Every node on and below `t`, hidden ones included. With `ignoreParticle`, effects keep theirs: nodes on the
/// TransparentFX layer and nodes that an Animator plays.
void ChangeAllChildNodeLayer(engine::Node& t, engine::Layer layer, bool ignoreParticle);
/// Every node on and below `t` that carries a renderer, hidden ones included.
void ChangeAllChildRenderNodeLayer(engine::Node& t, engine::Layer layer);

void ResetAllTriggers(engine::Animator& animator);

// Text. Each appends to the builder and gives it back.

std::string& AppendInt(std::string& builder, std::int32_t value);
/// 0 to 255 in Chinese numerals: 十五, 一百零五.
std::string& AppendNumChinese(std::string& builder, std::uint8_t bv);
/// The numerals of 0 up to `val` - 1, one a line.
std::string TestAppendNumChinese(int val);
/// Six upper-case digits of the low 24 bits: a rich-text colour.
std::string& AppendHexColor(std::string& builder, std::uint32_t value);
/// Pairs of key and value as `"key":"value"`, joined by commas, without braces. Empty, with an error in the log, for
/// an odd count.
std::string KVToJson(std::span<const std::string> data);

// Values

/// The bytes are red, green, blue and alpha from the top.
engine::Color ConvertIntToColor(std::uint32_t rgba);
/// The parts between ';' that read as 32-bit integers.
std::vector<std::int32_t> TryParseIntArray(std::string_view str);

/// Whether any bit of `flag` is set.
constexpr bool CheckFlag(std::int32_t value, std::int32_t flag) {
    return (value & flag) != 0;
}
constexpr bool CheckFlag(std::int64_t value, std::int64_t flag) {
    return (value & flag) != 0;
}
/// Whether the two agree on every bit of `flag`.
constexpr bool CompareFlag(std::int64_t value1, std::int64_t value2, std::int64_t flag) {
    return ((value1 ^ value2) & flag) == 0;
}
constexpr bool CompareFlag(std::int32_t value1, std::int32_t value2, std::int32_t flag) {
    return ((value1 ^ value2) & flag) == 0;
}

bool Approximately(engine::Vec3 vector, float d);
bool IsApproximate(engine::Quat q1, engine::Quat q2, float precision);
/// Where `value` lies from `a` to `b`; for `a` = `b` the largest float with the sign of `value` - `a`, and 0 when
/// `value` is `a`.
float InverseLerpUnclamped(float a, float b, float value);

std::uint32_t HashFileNameWithoutExtension(std::string_view relativeFilePath);
/// The first folder of that name inside the working directory or one of its parents, looking at `rlev` folders in
/// all; empty when there is none.
std::string FindUpDirectory(std::string_view dirName, int rlev);

}  // namespace gamebase::Util::CTools
