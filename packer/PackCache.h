#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "sulo.CoreModule/Bytes.h"

namespace packer {

/// What the packer keeps between runs in a folder of its own: every bundle that it made, by hash, and for each plan
/// what it was made from and what the packer learnt of it. A record that cannot be read is as none.
class PackCache {
public:
    /// A place where one of a bundle's assets names another asset.
    struct Reference {
        engine::AssetKind kind{};
        std::string asset;
        engine::AssetReference target;
    };

    struct Record {
        /// Of the plan's inputs and recipe, and of the packer.
        std::string fingerprint;
        /// Of the bundle's file, under which the store keeps it.
        std::string hash;
        std::uint64_t size = 0;
        std::vector<std::pair<engine::AssetKind, std::string>> assets;
        std::vector<Reference> references;
    };

    explicit PackCache(std::filesystem::path folder);

    /// The MD5 of a file's content. It is read again only when its size or time of change differ from the last run, or
    /// when it had changed just before it was read then.
    std::string HashOfFile(const std::filesystem::path& file);

    /// The record of a plan whose bundle is still in the store, or null.
    const Record* Find(const std::string& plan);
    std::filesystem::path StorePath(const std::string& hash) const { return mFolder / "store" / hash; }
    /// Keeps the bundle in the store and the record for the next run.
    void Keep(const std::string& plan, Record record, sulo::ByteView bundle);

    /// Writes the records. With `complete` it keeps only those of this run's plans and drops the bundles that none of
    /// them made; without, it keeps every record, for a run that stopped half-way.
    void Save(bool complete);

private:
    struct FileStamp {
        std::uintmax_t size = 0;
        std::int64_t time = 0;
        std::string hash;
        /// Changed just before it was read, so that it must be read again.
        bool isRecent = false;
    };

    void Read();

    std::filesystem::path mFolder;
    std::map<std::string, Record> mRecords;
    std::set<std::string> mUsed;
    std::map<std::string, FileStamp> mStamps;
    std::set<std::string> mStampsUsed;
};

}  // namespace packer
