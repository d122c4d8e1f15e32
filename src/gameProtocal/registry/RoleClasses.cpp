/*
 * Instantiates the role classes' codecs, with DAVO_ROLE_CLASSES supplying the types.
 */
#include "gameProtocal/registry/RoleClasses.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"

DAVO_ROLE_CLASSES(DAVO_INSTANTIATE_CODEC)
