#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {

/// The list of a set of bundles: what each is called, what it holds and what it needs.
class Manifest : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Manifest;
    /// Its name as an asset, in whichever bundle it lies.
    static constexpr std::string_view kName = "manifest";

    struct Entry {
        std::string name;
        /// HashOf the bundle's file.
        std::string hash;
        /// The bundles that its own assets refer to.
        std::vector<std::string> dependencies;

        DAVO_FIELDS(Entry, name, hash, dependencies)
    };

    /// 32 lower-case hexadecimal digits.
    static std::string HashOf(sulo::ByteView file);
    static bool IsHash(std::string_view text);

    /// Raises a data Error for a bad or repeated name, a bad hash, and dependencies that are not listed or go round.
    explicit Manifest(std::vector<Entry> bundles);

    /// In order of name.
    std::span<const Entry> Bundles() const { return mBundles; }
    const Entry* Find(std::string_view bundle) const;
    /// Direct and indirect, each once and after those that it needs itself. Empty for a bundle that is not listed.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

private:
    /// The length of its longest chain of dependencies. `heights` holds those that are known.
    int Measure(const Entry& entry, int depth, std::map<const Entry*, int>& heights) const;

    std::vector<Entry> mBundles;
};

}  // namespace engine
