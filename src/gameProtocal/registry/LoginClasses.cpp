/*
 * Expands DAVO_INSTANTIATE_CODEC once per entry of DAVO_LOGIN_CLASSES, so a new message needs an
 * entry there.
 */
#include "gameProtocal/registry/LoginClasses.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"

DAVO_LOGIN_CLASSES(DAVO_INSTANTIATE_CODEC)
