#pragma once

#include "engine/assets/Asset.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {

/// A text or any other bytes, kept as they were packed.
class DataFile : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;

    DataFile(std::string name, sulo::ByteView content)
        : Asset(kKind, std::move(name)), mContent(content.begin(), content.end()) {}

    sulo::ByteView Bytes() const { return mContent; }
    std::string_view Text() const { return sulo::AsText(mContent); }

private:
    sulo::Bytes mContent;
};

}  // namespace engine
