#include "startup/script/HotDataObjectAdapter.h"

#include <functional>

#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptState.h"

namespace startup::script {
namespace {

constexpr int kNoParameters = 0;
constexpr int kOneParameter = 1;

}  // namespace

const ScriptRef& HotDataObjectAdapter::Adaptor::Resolve(CachedMethod& method, std::string_view name,
                                                        int paramCount) const {
    if (!method.got) {
        if (ScriptState* state = appdomain()) method.handle = state->FindMethod(mInstance, name, paramCount);
        method.got = true;
    }
    return method.handle;
}

std::any HotDataObjectAdapter::Adaptor::CallWithArgument(CachedMethod& method, std::string_view name,
                                                         std::any argument) const {
    const ScriptRef& handle = Resolve(method, name, kOneParameter);
    ScriptState* state = appdomain();
    if (!handle || !state) return {};
    param1[0] = std::move(argument);
    // The argument is often a buffer lent for this call alone: the array must not keep it.
    struct Clear {
        std::array<std::any, 1>& param;
        ~Clear() { param[0].reset(); }
    } clear{param1};
    return state->CallMethod(handle, mInstance, param1);
}

std::any HotDataObjectAdapter::Adaptor::CallWithoutArgument(CachedMethod& method, std::string_view name) const {
    const ScriptRef& handle = Resolve(method, name, kNoParameters);
    ScriptState* state = appdomain();
    if (!handle || !state) return {};
    return state->CallMethod(handle, mInstance, {});
}

void HotDataObjectAdapter::Adaptor::Encode(sulo::IWritableBuffer& bw) const {
    CallWithArgument(mEncode, "Encode", std::ref(bw));
}

void HotDataObjectAdapter::Adaptor::Decode(sulo::IReadableBuffer& br) {
    CallWithArgument(mDecode, "Decode", std::ref(br));
}

std::string HotDataObjectAdapter::Adaptor::ToFormatString(std::string_view indent) const {
    return game::HotFix::ResultOr(CallWithArgument(mToFormatString, "ToFormatString", std::string(indent)),
                                  std::string());
}

void HotDataObjectAdapter::Adaptor::Clear() {
    CallWithoutArgument(mClear, "Clear");
}

void HotDataObjectAdapter::Adaptor::ReleaseToCache() {
    CallWithoutArgument(mReleaseToCache, "ReleaseToCache");
}

std::int32_t HotDataObjectAdapter::Adaptor::GetTypeCode() const {
    return game::HotFix::ResultOr(CallWithoutArgument(mTypeCode, "GetTypeCode"), std::int32_t{0});
}

std::string HotDataObjectAdapter::Adaptor::ToString() const {
    ScriptState* state = appdomain();
    if (!state) return {};
    if (std::optional<std::string> text = state->ToText(mInstance)) return std::move(*text);
    return state->ClassName(mInstance);
}

HotDataObjectAdapter::Adaptor ScriptValue<HotDataObjectAdapter::Adaptor>::Get(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TTABLE);
    return HotDataObjectAdapter::Adaptor(ScriptRef::At(L, index));
}

void ScriptValue<sulo::HotDataObject>::PushReference(lua_State* L, const sulo::HotDataObject& object) {
    const auto* adaptor = dynamic_cast<const HotDataObjectAdapter::Adaptor*>(&object);
    if (!adaptor) RaiseError(L, "only the module's own data objects reach the script");
    adaptor->Instance().Push(L);
}

}  // namespace startup::script
