/*
 * Instantiates the codecs of the item classes by handing DAVO_INSTANTIATE_CODEC to their list
 * macro.
 */
#include "gameProtocal/registry/ItemClasses.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"

DAVO_ITEM_CLASSES(DAVO_INSTANTIATE_CODEC)
