#pragma once

#include "gameProtocal/registry/ItemClasses.h"
#include "gameProtocal/registry/LoginClasses.h"
#include "gameProtocal/registry/RoleClasses.h"
#include "gameProtocal/registry/SocialClasses.h"
#include "gameProtocal/registry/TeamClasses.h"
#include "gameProtocal/registry/TradeClasses.h"
#include "gameProtocal/registry/WorldClasses.h"

/// Expands to X(Type) for every message and record. The lists are apart so that their codecs compile side by side.
#define DAVO_ALL_CLASSES(X) \
    DAVO_LOGIN_CLASSES(X)   \
    DAVO_ROLE_CLASSES(X)    \
    DAVO_WORLD_CLASSES(X)   \
    DAVO_ITEM_CLASSES(X)    \
    DAVO_SOCIAL_CLASSES(X)  \
    DAVO_TEAM_CLASSES(X)    \
    DAVO_TRADE_CLASSES(X)

namespace nolt {

/// Calls `visit.operator()<T>()` for every message and record. The visitor is compiled once for each, so keep it small:
///
///     ForEachClass([&]<class T>() { names.push_back(sulo::kShortName<T>); });
template <class Visitor>
void ForEachClass(Visitor&& visit) {
#define DAVO_VISIT(Type) visit.template operator()<Type>();
    DAVO_ALL_CLASSES(DAVO_VISIT)
#undef DAVO_VISIT
}

}  // namespace nolt
