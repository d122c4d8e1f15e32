#include "engine/assets/Manifest.h"

#include <algorithm>
#include <set>

#include "engine/assets/BundleFile.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Utils.h"

namespace engine {
namespace {

constexpr int kLongestChain = 32;

void Require(bool holds, const Manifest::Entry& entry, std::string_view fault) {
    if (!holds) throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("the bundle '{0}' {1}", entry.name, fault));
}

void Collect(const Manifest& manifest, const Manifest::Entry& entry, std::set<std::string_view>& seen,
             std::vector<std::string>& all) {
    for (const std::string& dependency : entry.dependencies) {
        if (!seen.insert(dependency).second) continue;
        Collect(manifest, *manifest.Find(dependency), seen, all);
        all.push_back(dependency);
    }
}

}  // namespace

std::string Manifest::HashOf(sulo::ByteView file) {
    return sulo::Utils::CalculateMD5(file);
}

bool Manifest::IsHash(std::string_view text) {
    constexpr std::size_t kDigits = 32;
    return text.size() == kDigits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

Manifest::Manifest(std::vector<Entry> bundles) : Asset(kKind, std::string(kName)), mBundles(std::move(bundles)) {
    std::ranges::sort(mBundles, {}, &Entry::name);
    std::map<const Entry*, int> heights;
    for (const Entry& entry : mBundles) {
        Require(BundleFile::IsName(entry.name), entry, "has a bad name");
        Require(Find(entry.name) == &entry, entry, "is listed twice");
        Require(IsHash(entry.hash), entry, "has a bad hash");
        Measure(entry, 0, heights);
    }
}

int Manifest::Measure(const Entry& entry, int depth, std::map<const Entry*, int>& heights) const {
    constexpr std::string_view kEndless = "has dependencies that go round in a circle, or too deep";
    if (const auto known = heights.find(&entry); known != heights.end()) return known->second;
    Require(depth <= kLongestChain, entry, kEndless);

    int height = 0;
    for (const std::string& name : entry.dependencies) {
        const Entry* dependency = Find(name);
        if (!dependency) Require(false, entry, sulo::Format("needs '{0}', which is not listed", name));
        height = std::max(height, 1 + Measure(*dependency, depth + 1, heights));
    }
    Require(height <= kLongestChain, entry, kEndless);
    return heights[&entry] = height;
}

const Manifest::Entry* Manifest::Find(std::string_view bundle) const {
    const auto found = std::ranges::lower_bound(mBundles, bundle, {}, &Entry::name);
    return found != mBundles.end() && found->name == bundle ? &*found : nullptr;
}

std::vector<std::string> Manifest::AllDependencies(std::string_view bundle) const {
    std::set<std::string_view> seen;
    std::vector<std::string> all;
    if (const Entry* entry = Find(bundle)) Collect(*this, *entry, seen, all);
    return all;
}

}  // namespace engine
