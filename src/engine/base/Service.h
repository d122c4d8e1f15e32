#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/Object.h"
#include "sulo.CoreModule/TypeUtil.h"

namespace engine {

/// A part of the engine of which one exists at a time. Whoever makes it owns it: the Engine, or a test.
template <class T>
class Service : public Object {
public:
    static T* TryInstance() { return static_cast<T*>(sInstance); }

    static T& Instance() {
        if (!sInstance) throw std::logic_error(sulo::TypeUtil::ShortName(typeid(T)) + " is not running");
        return *TryInstance();
    }

protected:
    Service() {
        if (sInstance) throw std::logic_error(sulo::TypeUtil::ShortName(typeid(T)) + " is running already");
        sInstance = this;
    }
    ~Service() override { sInstance = nullptr; }

private:
    static inline Service* sInstance = nullptr;
};

}  // namespace engine
