#include "sulo.CoreModule/TypeUtil.h"

#include <boost/core/demangle.hpp>

namespace sulo::TypeUtil {

std::string FullName(std::type_index type) {
    return boost::core::demangle(type.name());
}

std::string ShortName(std::type_index type) {
    const std::string name = FullName(type);
    const auto lastColon = name.rfind(':', name.find('<'));
    return lastColon == name.npos ? name : name.substr(lastColon + 1);
}

}  // namespace sulo::TypeUtil
