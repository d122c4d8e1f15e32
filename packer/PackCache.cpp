/*
 * Remembers between runs what became of every plan, so that unchanged bundles need not be made
 * again. The constructor loads the record file; during a run, asking for a hash or a plan, or
 * keeping a new bundle, also marks it as used. Save relies on those marks: a complete one drops
 * whatever was not asked for, so it must come after the run has looked up all its plans. Nothing
 * here locks, so callers on several threads must take turns.
 */
#include "packer/PackCache.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/assets/Manifest.h"
#include "sulo.CoreModule/Files.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// A record of another version is dropped whole.
constexpr int kRecordVersion = 1;
constexpr std::string_view kRecordName = "records.json";
/// A file may change again without a new time within the clock's granularity, so the time of a file changed as
/// recently as this before it was read proves nothing.
constexpr std::int64_t kRecent =
    std::chrono::duration_cast<fs::file_time_type::duration>(std::chrono::seconds(2)).count();

// Assets and references are written as arrays by position, which FromJson reads back by the same
// positions. A change to their order or to the numbers of AssetKind gives old records another
// meaning, so it needs a new kRecordVersion.
nlohmann::json ToJson(const PackCache::Record& record) {
    auto assets = nlohmann::json::array();
    for (const auto& [kind, name] : record.assets) assets.push_back({static_cast<int>(kind), name});
    auto references = nlohmann::json::array();
    for (const auto& [kind, asset, target] : record.references) {
        references.push_back(
            {static_cast<int>(kind), asset, target.place, static_cast<int>(target.kind), target.bundle, target.name});
    }
    return {{"fingerprint", record.fingerprint},
            {"hash", record.hash},
            {"size", record.size},
            {"assets", assets},
            {"references", references}};
}

// Takes Manifest as the highest kind. A number outside 0 to Manifest throws, and Read then drops
// the whole record.
engine::AssetKind KindOf(const nlohmann::json& number) {
    const int kind = number.get<int>();
    if (kind < 0 || kind > static_cast<int>(engine::AssetKind::Manifest)) throw std::out_of_range("asset kind");
    return static_cast<engine::AssetKind>(kind);
}

PackCache::Record FromJson(const nlohmann::json& json) {
    PackCache::Record record;
    record.fingerprint = json.at("fingerprint").get<std::string>();
    record.hash = json.at("hash").get<std::string>();
    record.size = json.at("size").get<std::uint64_t>();
    for (const auto& asset : json.at("assets")) record.assets.emplace_back(KindOf(asset.at(0)), asset.at(1));
    for (const auto& item : json.at("references")) {
        record.references.push_back(
            {KindOf(item.at(0)), item.at(1).get<std::string>(),
             engine::AssetReference{item.at(2).get<std::string>(), KindOf(item.at(3)), item.at(4).get<std::string>(),
                                    item.at(5).get<std::string>()}});
    }
    // The hash becomes a file name in StorePath, so text of another form must not get that far.
    if (!engine::Manifest::IsHash(record.hash)) throw std::invalid_argument("hash");
    return record;
}

}  // namespace

PackCache::PackCache(fs::path folder) : mFolder(std::move(folder)) {
    Read();
}

void PackCache::Read() {
    const fs::path path = mFolder / kRecordName;
    if (!fs::exists(path)) return;
    try {
        const sulo::Bytes bytes = sulo::ReadFile(path);
        const auto json = nlohmann::json::parse(sulo::AsText(bytes));
        // Tested before the plans are touched, as another version may lay them out differently.
        if (json.at("version").get<int>() != kRecordVersion) return;
        for (const auto& [name, record] : json.at("plans").items()) mRecords.emplace(name, FromJson(record));
        for (const auto& [file, stamp] : json.at("files").items()) {
            mStamps.emplace(file, FileStamp{stamp.at(0).get<std::uintmax_t>(), stamp.at(1).get<std::int64_t>(),
                                            stamp.at(2).get<std::string>(), stamp.at(3).get<bool>()});
        }
    } catch (const std::exception&) {
        // Packing everything again mends whatever spoilt the record.
        mRecords.clear();
        // A fault among the files comes after the plans were read, so both maps are emptied
        // together.
        mStamps.clear();
    }
}

// The key is the absolute, normalized path, so "a/../b.png" and "b.png" share one stamp.
std::string PackCache::HashOfFile(const fs::path& file) {
    const std::string key = fs::absolute(file).lexically_normal().string();
    // Size and time are taken before the content. If the file changes while it is read, the stamp
    // holds the older time and the next call reads the file again.
    const std::uintmax_t size = fs::file_size(file);
    const std::int64_t time = fs::last_write_time(file).time_since_epoch().count();
    mStampsUsed.insert(key);
    // A new file gets an empty stamp here, and its empty hash forces the first reading.
    FileStamp& stamp = mStamps[key];
    if (stamp.hash.empty() || stamp.isRecent || stamp.size != size || stamp.time != time) {
        const auto now = fs::file_time_type::clock::now().time_since_epoch().count();
        // A file changed 1 second before `now` is marked recent and read again at the next call;
        // one changed 5 seconds before is not.
        stamp = {size, time, engine::Manifest::HashOf(sulo::ReadFile(file)), now - time < kRecent};
    }
    return stamp.hash;
}

const PackCache::Record* PackCache::Find(const std::string& plan) {
    const auto found = mRecords.find(plan);
    if (found == mRecords.end()) return nullptr;
    std::error_code error;
    // Compares the size and not the content. For a missing file file_size gives the largest number
    // and sets `error`, so the plan counts as not made.
    if (fs::file_size(StorePath(found->second.hash), error) != found->second.size || error) return nullptr;
    mUsed.insert(plan);
    return &found->second;
}

void PackCache::Keep(const std::string& plan, Record record, sulo::ByteView bundle) {
    const fs::path path = StorePath(record.hash);
    std::error_code error;
    // The bundle is stored before its record is taken in, so a failed write leaves no record of
    // it.
    if (fs::file_size(path, error) != bundle.size() || error) sulo::WriteFile(path, bundle);
    mRecords.insert_or_assign(plan, std::move(record));
    mUsed.insert(plan);
}

void PackCache::Save(bool complete) {
    nlohmann::json plans = nlohmann::json::object();
    std::set<std::string> hashes;
    for (const auto& [name, record] : mRecords) {
        if (complete && !mUsed.contains(name)) continue;
        plans[name] = ToJson(record);
        hashes.insert(record.hash);
    }
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [file, stamp] : mStamps) {
        if (complete && !mStampsUsed.contains(file)) continue;
        files[file] = {stamp.size, stamp.time, stamp.hash, stamp.isRecent};
    }
    const nlohmann::json json{{"version", kRecordVersion}, {"plans", plans}, {"files", files}};
    sulo::WriteFile(mFolder / kRecordName, sulo::AsBytes(json.dump(1)));

    const fs::path store = mFolder / "store";
    // Bundles are deleted after a complete run, once the new records are written; a run that
    // stopped keeps them for the next one.
    if (!complete || !fs::is_directory(store)) return;
    for (const auto& item : fs::directory_iterator(store)) {
        if (!hashes.contains(item.path().filename().string())) fs::remove(item.path());
    }
}

}  // namespace packer
