#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

class ILink {
public:
    virtual ~ILink() = default;

    virtual bool IsEmpty() const = 0;
    virtual bool HasValue() const = 0;
};

/// On a link class: the folder with which the paths of links made from an asset begin.
struct LinkFolderAttribute {
    std::string folder;
};

/// A stored reference to an asset by its resource path: `{ "Path": "Configs/Ads" }`. The path "null" is no asset.
class Link : public ILink {
public:
    static constexpr const char* PathPropertyName = "Path";
    static constexpr const char* Null = "null";

    static void Describe(TypeBuilder<Link>& type);

    template <std::derived_from<Link> T>
    static T Create(std::string path) {
        T link;
        link.path_ = std::move(path);
        return link;
    }

    template <std::derived_from<Link> T>
    static T Create(std::string_view folder, const Asset& asset) {
        return Create<T>(PathFor(TypeOf<T>(), folder, asset));
    }

    template <std::derived_from<Link> T>
    static T CreateNull() {
        return Create<T>(Null);
    }

    static std::string GetLinkFolder(const Type& linkType);
    static std::string AssetToLinkPath(std::string_view assetPath);

    bool IsEmpty() const final { return path_.empty() || path_ == Null; }
    bool HasValue() const override { return path_ != Null; }

    /// Forgets what has been loaded.
    virtual void Reset() {}

    virtual const std::string& GetPath() const { return path_; }

    /// The path without its extension, as the engine loads it.
    std::string ResourcesPath() const;

    /// The file name.
    std::string GetName() const { return path_.substr(path_.rfind('/') + 1); }

    /// The path with dashes for its slashes.
    virtual std::string ToString() const;

    /// Links of any kind are equal when their paths are.
    friend bool operator==(const Link& a, const Link& b) { return a.path_ == b.path_; }
    std::size_t GetHashCode() const { return std::hash<std::string>()(path_); }

private:
    static std::string PathFor(const Type& linkType, std::string_view folder, const Asset& asset);

    std::string path_ = Null;
};

/// A link to a scene by the path of its file. Nothing is loaded.
class SceneLink : public Link {
public:
    bool HasValue() const override { return !IsEmpty(); }

    /// The scene's name.
    std::string ToString() const override;
};

} // namespace QuenvarFramework
