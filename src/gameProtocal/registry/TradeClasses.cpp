#include "gameProtocal/registry/TradeClasses.h"

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"

DAVO_TRADE_CLASSES(DAVO_INSTANTIATE_CODEC)
