#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "startup/script/ScriptRef.h"
#include "startup/script/ScriptValue.h"
#include "sulo.CoreModule/DataCore/HotDataObject.h"

namespace startup::script {

class ScriptState;

/// Lets a data object written in the script serve where client code takes a sulo::HotDataObject, so that messages the
/// module defines go into packets and come out of them through the core library's own operations. A script instance
/// handed to such a parameter becomes an Adaptor for the length of the call.
class HotDataObjectAdapter {
public:
    /// A script instance seen as a HotDataObject. Each operation calls the script method of its name when the class
    /// has one, and does nothing (or gives nothing) when it has not; a method is looked up once, on first use.
    class Adaptor final : public sulo::HotDataObject {
    public:
        explicit Adaptor(ScriptRef instance) : mInstance(std::move(instance)) {}

        /// Raise game::HotFix::ScriptError when the script's method fails.
        void Encode(sulo::IWritableBuffer& bw) const override;
        void Decode(sulo::IReadableBuffer& br) override;
        /// Empty when the script has no such method or gives no text.
        std::string ToFormatString(std::string_view indent) const override;
        void Clear() override;
        void ReleaseToCache() override;
        /// 0 when the script's class has no "GetTypeCode".
        std::int32_t GetTypeCode() const override;

        /// The object's own text when its class defines one (__tostring), else the class's full name.
        std::string ToString() const;

        const ScriptRef& Instance() const { return mInstance; }
        /// The interpreter that the instance lives in; null once it has gone.
        ScriptState* appdomain() const { return mInstance.State(); }
        /// Whether the reused argument of the one-parameter calls still holds something.
        bool HoldsArgument() const { return param1[0].has_value(); }

    private:
        struct CachedMethod {
            ScriptRef handle;
            bool got = false;
        };

        /// The method, looked up on the first call only.
        const ScriptRef& Resolve(CachedMethod& method, std::string_view name, int paramCount) const;
        std::any CallWithArgument(CachedMethod& method, std::string_view name, std::any argument) const;
        std::any CallWithoutArgument(CachedMethod& method, std::string_view name) const;

        ScriptRef mInstance;
        mutable CachedMethod mEncode;
        mutable CachedMethod mDecode;
        mutable CachedMethod mReleaseToCache;
        mutable CachedMethod mClear;
        mutable CachedMethod mToFormatString;
        mutable CachedMethod mTypeCode;
        mutable std::array<std::any, 1> param1;
    };

    /// The adaptor of a script instance.
    static Adaptor CreateAdaptor(ScriptRef instance) { return Adaptor(std::move(instance)); }
};

/// A script instance as the argument of a HotDataObject parameter, and an adaptor given back to the script as the
/// instance it stands for.
template <>
struct ScriptValue<HotDataObjectAdapter::Adaptor> {
    static void Push(lua_State* L, const HotDataObjectAdapter::Adaptor& adaptor) { adaptor.Instance().Push(L); }
    static void PushReference(lua_State* L, const HotDataObjectAdapter::Adaptor& adaptor) { Push(L, adaptor); }
    /// Raises a script error for anything but a table.
    static HotDataObjectAdapter::Adaptor Get(lua_State* L, int index);
};

template <>
struct ScriptValue<sulo::HotDataObject> {
    /// Only an adaptor reaches the script, as its instance; the client makes no other kind.
    static void PushReference(lua_State* L, const sulo::HotDataObject& object);
    static HotDataObjectAdapter::Adaptor Get(lua_State* L, int index) {
        return ScriptValue<HotDataObjectAdapter::Adaptor>::Get(L, index);
    }
};

}  // namespace startup::script
