/*
 * Turns the content into bundles and lays them out for the server and for the shipped package.
 * Pack gathers the plans, compares their fingerprints with the cache, has MakeAll build the stale
 * ones and then has Publish check and write the result. The cache joins these steps: MakeAll puts
 * bundles and records into it, and Publish takes both from there, whether they were made now or in
 * an earlier run. The plan of the built-in resources stands first in the list, and several steps
 * depend on that place.
 */
#include "packer/Packer.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <ranges>
#include <set>
#include <thread>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Manifest.h"
#include "engine/scene/ComponentType.h"
#include "gameBase/ABFileSetting.h"
#include "packer/Configuration.h"
#include "packer/PackCache.h"
#include "packer/ScriptModuleEntry.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using engine::AssetKind;

/// Part of every fingerprint: a change to what the packer writes must make every bundle again.
constexpr std::string_view kFormatVersion = "davo-pack 1";
// Lies in content/ and may hold '#' comments. It names the bundles that go into the package; what
// they depend on is added in Publish.
constexpr std::string_view kShippedList = "shipped.txt";
// The kinds whose content Make reads as text and gives to CheckContent, for problems and for
// references to other assets.
constexpr AssetKind kDocumentKinds[] = {
    AssetKind::Template, AssetKind::Scene, AssetKind::Sprite, AssetKind::Material, AssetKind::AnimationController,
    AssetKind::Manifest};
// The kinds that go into a record's list of assets. A kind missing here would make Dependencies
// report every reference to such an asset as naming nothing.
constexpr AssetKind kAllKinds[] = {
    AssetKind::Template, AssetKind::Scene,   AssetKind::Texture,  AssetKind::Sprite,
    AssetKind::Sound,    AssetKind::Shader,  AssetKind::Material, AssetKind::AnimationController,
    AssetKind::Text,     AssetKind::Manifest};

/// Records nest, and may hold themselves through a list.
constexpr int kDeepestType = 6;

// Appends a type's shape as text. If a record had the number 5, with a field "speed" of a plain
// kind numbered 1 and a method "Stop" without parameters, the text would be "<5 speed<1>
// Stop(0)>". At kDeepestType a type gives its number alone, which ends the walk through a record
// that holds itself.
void Describe(const engine::FieldType& type, int depth, std::string& text) {
    sulo::AppendFormat(text, "<{0}", static_cast<int>(type.Kind()));
    if (depth < kDeepestType) {
        switch (type.Kind()) {
            case engine::FieldKind::Record: {
                const auto& record = type.As<engine::RecordType>();
                for (const engine::Field& field : record.Fields()) {
                    sulo::AppendFormat(text, " {0}", field.name);
                    Describe(*field.type, depth + 1, text);
                }
                for (const engine::Method& method : record.Methods()) {
                    sulo::AppendFormat(text, " {0}({1})", method.name, method.parameters.size());
                }
                break;
            }
            case engine::FieldKind::List:
            case engine::FieldKind::Optional: Describe(type.As<engine::ListType>().Element(), depth + 1, text); break;
            case engine::FieldKind::Enum:
                // Names are written in their order, so renaming, adding or moving an enumerator
                // makes the bundles again.
                for (const auto& enumerator : type.As<engine::EnumType>().Enumerators()) {
                    sulo::AppendFormat(text, " {0}", enumerator.name);
                }
                break;
            default: break;
        }
    }
    text += '>';
}

/// What the content is checked against: the client's components with their fields and handlers, and the bundle
/// format. When either changes, every bundle is made and checked again.
std::string ClientIdentity() {
    std::string text(engine::BundleFile::kSignature);
    // The text follows the order in which All() gives the components, so that order must stay the
    // same between runs, or every bundle is made again.
    for (const engine::ComponentType* component : engine::ComponentType::All()) {
        const engine::ComponentType* base = component->Base();
        sulo::AppendFormat(text, "\n{0}:{1}", component->Name(), base ? base->Name() : std::string_view());
        Describe(component->Members(), 0, text);
    }
    return engine::Manifest::HashOf(sulo::AsBytes(text));
}

// The file that an error about a whole plan points to. A plan without inputs gives its own name in
// place of a path.
fs::path FirstInput(const BundlePlan& plan) {
    return plan.inputs.empty() ? fs::path(plan.name) : plan.inputs.front();
}

SourceError Locate(const BundlePlan& plan, AssetKind kind, const std::string& asset,
                   const engine::ContentProblem& problem) {
    if (plan.locate) return plan.locate(kind, asset, problem);
    const std::string place = problem.place.empty() ? std::string() : ", at " + problem.place;
    return SourceError(FirstInput(plan), 0,
                       sulo::Format("{0} '{1}' of bundle '{2}'{3}: {4}", engine::ToString(kind), asset, plan.name,
                                    place, problem.message));
}

// Hashes all that decides a plan's bytes: format, client, name, recipe, and the path and content
// of each input. The recipe's length stands before it, as in "2:ab", so that a recipe with line
// breaks cannot read like the inputs that follow. The order of the inputs counts too.
std::string Fingerprint(PackCache& cache, const std::string& client, const BundlePlan& plan) {
    std::string text =
        sulo::Format("{0}\n{1}\n{2}\n{3}:{4}\n", kFormatVersion, client, plan.name, plan.recipe.size(), plan.recipe);
    for (const fs::path& input : plan.inputs) {
        try {
            sulo::AppendFormat(text, "{0}\n{1}\n", input.generic_string(), cache.HashOfFile(input));
        } catch (const std::exception& error) {
            // An input that cannot be read stops the run here, before anything is made, with the
            // file and the bundle that wanted it.
            throw SourceError(
                input, 0, sulo::Format("bundle '{0}' needs it, and it cannot be read: {1}", plan.name, error.what()));
        }
    }
    return engine::Manifest::HashOf(sulo::AsBytes(text));
}

// Builds one bundle, checks its documents and describes it in a record; `bytes` receives the file.
// MakeAll calls this from several threads without a lock, so the `build` and `locate` of different
// plans must not share state unguarded.
PackCache::Record Make(const BundlePlan& plan, std::string fingerprint, sulo::Bytes& bytes) {
    engine::BundleWriter writer(plan.name);
    try {
        if (plan.build) plan.build(writer);
        bytes = writer.Write();
    } catch (const SourceError&) {
        // Passes on unchanged, since it already names a file; the handler below would put the
        // first input in its place.
        throw;
    } catch (const std::exception& error) {
        // Whatever else went wrong, the person who runs the packer learns which bundle it was.
        throw SourceError(FirstInput(plan), 0, sulo::Format("bundle '{0}': {1}", plan.name, error.what()));
    }

    PackCache::Record record{std::move(fingerprint), engine::Manifest::HashOf(bytes), bytes.size(), {}, {}};
    // Reads the finished bytes back, so the record tells what the file really holds and not what
    // the plan meant to add.
    const engine::BundleFile file(bytes);
    for (const AssetKind kind : kAllKinds) {
        for (const auto& entry : file.Entries(kind)) record.assets.emplace_back(kind, std::string(entry.name));
    }
    for (const AssetKind kind : kDocumentKinds) {
        for (const auto& entry : file.Entries(kind)) {
            const std::string name(entry.name);
            // The references go into the record, so that a later run can check an unchanged bundle
            // against the others without opening it. Of several problems the first is reported.
            const engine::ContentReport report = engine::CheckContent(kind, sulo::AsText(entry.content));
            if (!report.problems.empty()) throw Locate(plan, kind, name, report.problems.front());
            for (const auto& reference : report.references) record.references.push_back({kind, name, reference});
        }
    }
    return record;
}

// Ignores case for the letters A to Z and no others: "Hero" matches "hero", while the bytes of an
// accented letter must be equal.
bool SameName(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

using Records = std::map<std::string, const PackCache::Record*, std::less<>>;

/// Checks that every asset that a bundle names exists, and gives the bundles that it needs.
std::vector<std::string> Dependencies(const BundlePlan& plan, const PackCache::Record& record, const Records& all) {
    // A set, so that a bundle named by ten references is listed once, and the list comes out in
    // order of name whatever the order of the references. The same content thus gives the same
    // manifest.
    std::set<std::string> needed;
    for (const auto& [kind, asset, target] : record.references) {
        // A reference without a bundle means an asset of the same bundle.
        const std::string bundle = target.bundle.empty() ? plan.name : target.bundle;
        const auto found = all.find(bundle);
        if (found == all.end()) {
            throw Locate(plan, kind, asset, {target.place, sulo::Format("there is no bundle '{0}'", bundle)});
        }
        const auto& assets = found->second->assets;
        const bool exists = std::ranges::any_of(
            assets, [&](const auto& item) { return item.first == target.kind && SameName(item.second, target.name); });
        if (!exists) {
            throw Locate(plan, kind, asset,
                         {target.place, sulo::Format("bundle '{0}' has no {1} '{2}'", bundle,
                                                     engine::ToString(target.kind), target.name)});
        }
        // The built-in resources are always open, and never listed.
        if (bundle != plan.name && bundle != engine::AssetLibrary::kBuiltInName) needed.insert(bundle);
    }
    return {needed.begin(), needed.end()};
}

/// Writes a file unless it already holds those bytes, so that an unchanged output keeps its time.
void WriteIfChanged(const fs::path& path, sulo::ByteView bytes) {
    std::error_code error;
    // The sizes are compared first, so the old file is read only when they agree. A missing file
    // sets `error` and is written.
    if (fs::file_size(path, error) == bytes.size() && !error && std::ranges::equal(sulo::ReadFile(path), bytes)) return;
    sulo::WriteFile(path, bytes);
}

/// Puts a bundle from the store in place: a file named by its hash that has the right size is that bundle already.
/// Nothing writes into a file once it exists, so every place may share the store's.
void Place(const fs::path& stored, const fs::path& target, std::uint64_t size) {
    std::error_code error;
    if (fs::file_size(target, error) == size && !error) return;
    fs::create_directories(target.parent_path());
    // The old file must go first: a link cannot be made over an existing name, and writing into a
    // file that is itself a link would change the store's copy as well.
    fs::remove(target);
    fs::create_hard_link(stored, target, error);
    // Linking fails, for example, when store and target lie on different volumes; then the bundle
    // is copied.
    if (error) sulo::WriteFile(target, sulo::ReadFile(stored));
}

/// Removes the bundle files of earlier runs that no manifest names now.
void Prune(const fs::path& folder, const std::set<std::string>& wanted) {
    // Files whose names are not hashes stay, such as "ver" and the manifest that lie in the same
    // folder.
    if (!fs::is_directory(folder)) return;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        if (item.is_regular_file() && engine::Manifest::IsHash(name) && !wanted.contains(name)) fs::remove(item);
    }
}

// Wraps the manifest in a bundle named after the platform, which is also the name of its file in
// Publish.
sulo::Bytes ManifestBundle(std::string_view platform, std::vector<engine::Manifest::Entry> entries) {
    engine::BundleWriter writer{std::string(platform)};
    writer.AddManifest(engine::Manifest(std::move(entries)));
    return writer.Write();
}

/// Every plan with its record, once the bundles are made.
struct Made {
    // Both are borrowed: the plan from the caller's list, the record from the cache. The list must
    // not change, nor the cache take in a record for the same plan, while these are in use.
    const BundlePlan* plan;
    const PackCache::Record* record;
};

/// The names listed in a file of content/, each of which must be a bundle.
std::set<std::string> ListedBundles(const fs::path& file, bool comments, const Records& all, std::string_view what) {
    std::set<std::string> names;
    for (const auto& [name, line] : ReadNameList(file, comments)) {
        // The built-in resources are among `all`, so that references to them can be checked, but
        // no list may name them.
        if (!all.contains(name) || name == engine::AssetLibrary::kBuiltInName) {
            throw SourceError(file, line, sulo::Format("there is no bundle '{0}' to {1}", name, what));
        }
        names.insert(name);
    }
    return names;
}

// Takes the plans without the built-in one, whose name it refuses. Names must be unique because
// the cache and the map of records use them as keys: a second plan of the same name would replace
// the first one's record.
void CheckNames(const std::vector<BundlePlan>& plans) {
    std::set<std::string_view> seen;
    for (const BundlePlan& plan : plans) {
        if (!engine::BundleFile::IsName(plan.name) || plan.name == engine::AssetLibrary::kBuiltInName) {
            throw SourceError(FirstInput(plan), 0, sulo::Format("'{0}' cannot name a bundle", plan.name));
        }
        if (!seen.insert(plan.name).second) {
            throw SourceError(FirstInput(plan), 0, sulo::Format("bundle '{0}' is planned twice", plan.name));
        }
    }
}

// The version data holds sizes as 32-bit signed numbers: 2147483647 bytes still pass, one more is
// an error.
std::int32_t FileSize(const BundlePlan& plan, std::uint64_t size) {
    if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw SourceError(FirstInput(plan), 0, sulo::Format("bundle '{0}' grows past 2 GiB", plan.name));
    }
    return static_cast<std::int32_t>(size);
}

/// Makes the bundles of the plans at `stale`, `jobs` at a time, and keeps them in the cache. Raises the fault of the
/// first plan that failed, after the others that were under way have finished.
void MakeAll(const std::vector<BundlePlan>& plans, const std::vector<std::size_t>& stale,
             std::vector<std::string>& fingerprints, PackCache& cache, int jobs,
             const std::function<void(const std::string&)>& say) {
    if (stale.empty()) return;
    std::mutex mutex;
    // Workers share this counter. It counts places in `stale`, not plans: with `stale` {0, 3, 4},
    // the worker that draws 1 makes plan 3.
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::exception_ptr> faults(stale.size());
    const auto work = [&] {
        // After a fault no worker starts another plan, but those under way run to their end.
        for (std::size_t k = next++; k < stale.size() && !failed; k = next++) {
            const std::size_t i = stale[k];
            try {
                {
                    // The same lock as for the cache, so that progress lines come one at a time
                    // and the caller's function needs no lock of its own.
                    const std::lock_guard lock(mutex);
                    say(sulo::Format("Packing {0} of {1}: {2}", i + 1, plans.size(), plans[i].name));
                }
                sulo::Bytes bytes;
                // The long work runs outside the lock. The fingerprint may be moved away, since a
                // single worker draws this index and nothing reads the text later.
                PackCache::Record record = Make(plans[i], std::move(fingerprints[i]), bytes);
                const std::lock_guard lock(mutex);
                cache.Keep(plans[i].name, std::move(record), bytes);
            } catch (...) {
                // An exception that left a worker thread would end the program. Each plan has its
                // own slot, so no lock is needed.
                faults[k] = std::current_exception();
                failed = true;
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // At least one worker, and no more than there are plans: 4 jobs for 2 stale plans give 2
        // workers, and 0 jobs give 1.
        const std::size_t count = std::min(static_cast<std::size_t>(std::max(jobs, 1)), stale.size());
        // Counts from 1 because the calling thread is a worker too.
        for (std::size_t w = 1; w < count; ++w) workers.emplace_back(work);
        // The end of this block joins the threads, so the faults are read below when nobody writes
        // them any more.
        work();
    }
    // Goes in the order of the plans, not of time: if plans 3 and 7 both failed, plan 3 is
    // reported even when 7 failed earlier.
    for (const std::exception_ptr& fault : faults) {
        if (fault) std::rethrow_exception(fault);
    }
}

/// Checks what the bundles name and writes everything from the store: the files first, what names them last.
void Publish(const PackSettings& settings, const std::vector<BundlePlan>& plans, PackCache& cache,
             const std::function<void(const std::string&)>& say) {
    const fs::path& content = settings.sources.content;
    std::vector<Made> made;
    // Keeps the order of the plans, so the first item is the built-in bundle.
    for (const BundlePlan& plan : plans) made.push_back({&plan, cache.Find(plan.name)});

    Records all;
    for (const Made& item : made) all.emplace(item.plan->name, item.record);
    std::vector<engine::Manifest::Entry> entries;
    std::map<std::string, std::int32_t, std::less<>> sizes;
    // The built-in bundle is left out: it is not downloaded, and no manifest names it.
    for (const Made& item : made | std::views::drop(1)) {
        entries.push_back({item.plan->name, item.record->hash, Dependencies(*item.plan, *item.record, all)});
        sizes.emplace(item.record->hash, FileSize(*item.plan, item.record->size));
    }
    // Called for its check alone: a name in this list that is no bundle stops the run. The names
    // themselves are not needed here.
    ListedBundles(NonessentialListPath(content), false, all, "leave out");
    const std::set<std::string> listedShipped = ListedBundles(content / kShippedList, true, all, "ship");

    // An optional, so that the manifest can be made inside the `try` and still be used after it.
    // It gets a copy of the entries, which are needed again for the manifest bundles.
    std::optional<engine::Manifest> manifest;
    try {
        manifest.emplace(entries);
    } catch (const sulo::Error& error) {
        throw SourceError(content, 0, error.what());
    }
    std::set<std::string> shipped;
    for (const std::string& name : listedShipped) {
        shipped.insert(name);
        // A shipped bundle brings its dependencies along, so the list need not name them.
        for (std::string& dependency : manifest->AllDependencies(name)) shipped.insert(std::move(dependency));
    }
    std::vector<engine::Manifest::Entry> shippedEntries;
    std::ranges::copy_if(entries, std::back_inserter(shippedEntries),
                         [&](const auto& entry) { return shipped.contains(entry.name); });

    say("Writing the download tree, the package and the built-in resources");
    // The archives are made in memory before the first output is written, so a fault in the
    // configuration or in an update leaves the published files as they were.
    const std::vector<ArchiveEntry> configEntries = ConfigEntries(content);
    const sulo::Bytes configArchive = MakeArchive(configEntries);
    std::vector<std::pair<fs::path, sulo::Bytes>> updates;
    for (const ProgramUpdate& update : ProgramUpdates(content)) {
        updates.emplace_back(layout::ProgramUpdatePath(settings.files, update.version), MakeArchive(update.entries));
    }

    // The platforms get the same bundles, linked from the same store; only the manifest bundle is
    // made for each.
    for (const std::string_view platform : layout::kPlatforms) {
        const fs::path server = layout::ServerBundleFolder(settings.files, platform);
        const fs::path package = layout::ShippedBundleFolder(settings.bin, platform);
        std::set<std::string> onServer;
        std::set<std::string> inPackage;
        for (const Made& item : made | std::views::drop(1)) {
            const fs::path stored = cache.StorePath(item.record->hash);
            Place(stored, server / item.record->hash, item.record->size);
            onServer.insert(item.record->hash);
            // The package holds a part of what the server has, and its manifest names that part
            // alone.
            if (!shipped.contains(item.plan->name)) continue;
            Place(stored, package / item.record->hash, item.record->size);
            inPackage.insert(item.record->hash);
        }
        const sulo::Bytes serverManifest = ManifestBundle(platform, entries);
        WriteIfChanged(server / platform, serverManifest);
        WriteIfChanged(package / platform, ManifestBundle(platform, shippedEntries));
        // Last, since it names the manifest: a client that reads it finds everything else in place.
        WriteIfChanged(server / "ver",
                       gamebase::ABFileSetting::MakeVersionData(engine::Manifest::HashOf(serverManifest), sizes));
        // Old bundles go after the new manifests are in place; until then the manifest of the last
        // run could still name them.
        Prune(server, onServer);
        Prune(package, inPackage);
    }

    // The archive is written before its checksum, so the new checksum does not appear ahead of the
    // file that it describes.
    const fs::path configFolder = layout::ConfigFolder(settings.files);
    WriteIfChanged(configFolder / "config.bin", configArchive);
    // The game takes the text as it comes, as the name of a file: no line break.
    WriteIfChanged(configFolder / "config.md5", sulo::AsBytes(engine::Manifest::HashOf(configArchive)));
    for (const auto& [path, archive] : updates) WriteIfChanged(path, archive);
    const Made& builtIn = made.front();
    WriteIfChanged(layout::BuiltInPath(settings.bin), sulo::ReadFile(cache.StorePath(builtIn.record->hash)));

    // The desktop's loose copy, for a start that takes its configuration from folders and not from the archive.
    const fs::path looseModule = layout::LooseScriptModulePath(settings.bin);
    const auto module = std::ranges::find(configEntries, kScriptModuleName, &ArchiveEntry::name);
    if (module != configEntries.end()) {
        WriteIfChanged(looseModule, module->content);
    } else {
        // Without a script module in the content, the copy of an earlier run must go, or a start
        // from folders would still find it. It is no error when there is none.
        fs::remove(looseModule);
    }
}

}  // namespace

// Runs the whole packing and reports the bundles that were made anew. Faults come out as
// exceptions; if one comes while bundles are made or published, the finished ones stay in the
// cache for the next run.
PackReport Pack(const PackSettings& settings) {
    const fs::path& content = settings.sources.content;
    const auto say = [&](const std::string& line) {
        if (settings.progress) settings.progress(line);
    };

    std::vector<BundlePlan> plans;
    // Must stay first: the check of names below and Publish pick out the built-in plan by its
    // place, not by its name.
    plans.push_back(PlanBuiltIn(content));
    for (const Planner& planner : settings.planners) {
        for (BundlePlan& plan : planner(settings.sources)) plans.push_back(std::move(plan));
    }
    CheckNames({plans.begin() + 1, plans.end()});

    // Without a cache folder in the settings it lies beside the output: files in "out/files" give
    // "out/pack-cache".
    PackCache cache(settings.cache.empty() ? settings.files.parent_path() / "pack-cache" : settings.cache);
    const std::string client = ClientIdentity();
    PackReport report;
    std::vector<std::string> fingerprints;
    std::vector<std::size_t> stale;
    // Fingerprints stay parallel to the plans, and `stale` holds indices into both. A plan is
    // stale when it has no record, when its bundle is gone from the store or when its fingerprint
    // differs. Find also marks the others as used, without which Save would drop them.
    for (std::size_t i = 0; i < plans.size(); ++i) {
        fingerprints.push_back(Fingerprint(cache, client, plans[i]));
        const PackCache::Record* record = cache.Find(plans[i].name);
        if (!record || record->fingerprint != fingerprints.back()) stale.push_back(i);
    }
    try {
        MakeAll(plans, stale, fingerprints, cache, settings.jobs, say);
        Publish(settings, plans, cache, say);
    } catch (...) {
        // What was made before the fault is kept, so that mending it makes only the bundles that are left.
        cache.Save(false);
        throw;
    }
    // Comes after publishing, when every plan has been found or kept, so what is still unmarked
    // belongs to plans that no longer exist.
    cache.Save(true);
    // In the order of the plans, whatever order the workers finished in; the built-in bundle
    // counts as well.
    for (const std::size_t i : stale) report.packed.push_back(plans[i].name);
    say(sulo::Format("Packed {0} of {1} bundles, {2} unchanged", report.packed.size(), plans.size(),
                     plans.size() - report.packed.size()));
    return report;
}

namespace layout {

// Lies inside the configuration folder, so a change of client tag or program version moves the
// bundles along with the configuration.
fs::path ServerBundleFolder(const fs::path& files, std::string_view platform) {
    return ConfigFolder(files) / "ab" / platform;
}

fs::path ConfigFolder(const fs::path& files) {
    return files / kClientTag / kProgramVersion;
}

// Filed under the version that the update brings, directly below `files` and not below the client
// tag: version "1.2" goes to the folder "1.2".
fs::path ProgramUpdatePath(const fs::path& files, std::string_view version) {
    return files / version / (std::string(kUpdateFileName) + ".bin");
}

fs::path ShippedBundleFolder(const fs::path& bin, std::string_view platform) {
    return bin / "package" / "assets" / "ab" / platform;
}

fs::path BuiltInPath(const fs::path& bin) {
    return bin / (std::string(engine::AssetLibrary::kBuiltInName) + ".bundle");
}

// Ends in the name of the module's archive entry, the same constant by which Publish looks that
// entry up.
fs::path LooseScriptModulePath(const fs::path& bin) {
    return bin / "hotCode" / kScriptModuleName;
}

}  // namespace layout

}  // namespace packer
