/*
 * Finds assets in the resource folders, reads them and caches them by format and path. Load asks
 * LoadInFormat, which looks into the cache, locates the file and has ReadAsset turn its bytes into
 * an object, through the declared loader or as JSON. Reading may come back to Load for the assets
 * that a file refers to, so the cache also tracks what is being read.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetContext.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/File.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace Engine::Resources {
namespace fs = std::filesystem;
namespace {

/// Keyed by the type that declares the file format (null for JSON) and the path. A broken asset is kept as null.
struct Cache {
    using Key = std::pair<const AssetFile*, std::string>;

    // Registers the text format with the cache, which Load touches before it goes through the
    // registry's types.
    Cache() { TypeRegistry::Add<TextAsset>("Engine"); }

    std::map<Key, std::shared_ptr<Asset>> assets;
    // Keys whose files are being read right now. Meeting one again means a cycle.
    std::set<Key> loading;
};

/// `relative` inside `folder`, links followed; nothing if that is missing or lies outside.
std::optional<fs::path> Locate(const std::string& folder, const std::string& relative) {
    // A leading slash would make the path operator drop the folder, and a null character would cut
    // the path short in the system's calls.
    if (relative.find('\0') != std::string::npos || std::ranges::count(fs::path(relative), "..") > 0 ||
        relative.starts_with('/'))
        return std::nullopt;
    std::error_code error;
    fs::path found = fs::canonical(fs::path(folder) / relative, error);
    const fs::path root = error ? fs::path() : fs::canonical(folder, error);
    // Compared part by part, not as text, so "/data/res" is not taken for a parent of
    // "/data/resources".
    if (error || std::ranges::mismatch(root, found).in1 != root.end())
        return std::nullopt;
    return found;
}

std::shared_ptr<Asset> ReadJsonAsset(std::string_view text, const std::string& path) {
    const JsonDocument document(text);
    const std::optional<JsonView> typeName = document.Root().Find("$type");
    // Without "$type" the file is a template, named after the last part of its path: "Props/Crate"
    // gives "Crate". With no slash, npos + 1 wraps to 0 and the whole path is the name.
    if (!typeName)
        return std::make_shared<Template>(document.Root(), path.substr(path.rfind('/') + 1));
    const Type& type = AssetContext::TypeNamed(typeName->AsString());
    const Value record = type.Create();
    std::shared_ptr<Asset> asset = record.Share<Asset>();
    AssetContext context;
    type.Read(record.Get().object, document.Root(), context);
    return asset;
}

std::shared_ptr<Asset> ReadAsset(const fs::path& file, std::string_view extension, const Cache::Key& key) {
    const auto& [format, path] = key;
    try {
        std::optional<std::string> bytes = ReadFile(file);
        if (!bytes)
            throw Error(ErrorKind::Io, "the file cannot be read");
        std::shared_ptr<Asset> asset =
            format ? format->load(std::move(*bytes), extension) : ReadJsonAsset(*bytes, path);
        if (!asset)
            throw Error(ErrorKind::Format, "the file is damaged");
        asset->SetAssetPath(path);
        return asset;
    } catch (...) {
        Log::Error(Format("{0}: {1}", file.string(), CurrentError()->Message()));
        return nullptr;
    }
}

std::shared_ptr<Asset> LoadInFormat(std::string_view path, const AssetFile* format) {
    Cache& cache = Slot<Cache>();
    const Cache::Key key{format, path};
    if (const auto known = cache.assets.find(key); known != cache.assets.end())
        return known->second;
    // If A needs B and B needs A, this throws while B is read. B is logged and becomes null, and
    // then A fails for want of B.
    if (cache.loading.contains(key))
        throw JsonError(Format("\"{0}\" ends up needing itself", path));

    const std::vector<std::string> extensions = format ? format->extensions : std::vector<std::string>{".json"};
    // Folders are the outer loop, so an earlier folder wins whatever the extension. The first file
    // found settles the result even if it is broken. A missing file is not cached and is looked
    // for again next time.
    for (const std::string& folder : Runtime::Current().Settings().resourceFolders) {
        for (const std::string& extension : extensions) {
            if (const std::optional<fs::path> file = Locate(folder, key.second + extension)) {
                cache.loading.insert(key);
                std::shared_ptr<Asset> asset = ReadAsset(*file, extension, key);
                // ReadAsset turns a failure into null, so the key is taken out after a broken file
                // too.
                cache.loading.erase(key);
                return cache.assets[key] = std::move(asset);
            }
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Asset> Load(std::string_view path, const Type& type) {
    std::shared_ptr<Asset> asset = LoadInFormat(path, type.FindDeclaration<AssetFile>());
    // A request for plain Asset tries JSON first, then the file formats that registered types
    // declare themselves, until one gives an asset.
    if (!asset && type == TypeOf<Asset>()) {
        for (const Type* candidate : TypeRegistry::All()) {
            if (const auto* format = candidate->OwnDeclarations().Find<AssetFile>(); format && !asset)
                asset = LoadInFormat(path, format);
        }
    }
    return asset && InstanceOf(*asset).type->Is(type) ? asset : nullptr;
}

std::vector<std::string> List(std::string_view folder) {
    std::set<std::string> paths;
    for (const std::string& root : Runtime::Current().Settings().resourceFolders) {
        const std::optional<fs::path> start = Locate(root, std::string(folder));
        std::error_code error;
        // If the folder is missing, the empty path yields an end iterator, so the body never
        // dereferences an empty start.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start.value_or(""), error)) {
            if (entry.is_regular_file(error))
                paths.insert(fs::path(folder) / entry.path().lexically_relative(*start).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

void ReleaseUnused() {
    // A count of 1 is the cache's own hold. Broken assets are null with a count of 0, so they stay
    // and are not read and logged again. Templates are spared because references to their objects
    // do not count as holds.
    std::erase_if(Slot<Cache>().assets, [](const auto& entry) {
        return entry.second.use_count() == 1 && !dynamic_cast<const Template*>(entry.second.get());
    });
}

} // namespace Engine::Resources
