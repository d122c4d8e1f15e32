/*
 * Instantiates a codec for each chat, social, marriage and master type that DAVO_SOCIAL_CLASSES
 * names.
 */
#include "gameProtocal/registry/SocialClasses.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"

DAVO_SOCIAL_CLASSES(DAVO_INSTANTIATE_CODEC)
