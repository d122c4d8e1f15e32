#include "gameProtocal/registry/TeamClasses.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"

DAVO_TEAM_CLASSES(DAVO_INSTANTIATE_CODEC)
