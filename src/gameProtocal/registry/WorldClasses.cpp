#include "gameProtocal/registry/WorldClasses.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"

DAVO_WORLD_CLASSES(DAVO_INSTANTIATE_CODEC)
