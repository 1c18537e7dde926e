/*
 * Works out a link's folder, load path and display text from strings alone, without loading the
 * asset.
 */
#include "QuenvarFramework.Core/Links/Link.h"

#include "QuenvarFramework.Core/Helpers/ExtentionMethods.h"
#include "engine/base/Text.h"

namespace QuenvarFramework {

void Link::Describe(TypeBuilder<Link>& type) {
    // A link read anew must drop what it loaded for its former path.
    type.Field(PathPropertyName, &Link::path_).AfterRead<&Link::Reset>();
}

std::string Link::GetLinkFolder(const Type& linkType) {
    const auto* declared = linkType.FindDeclaration<LinkFolderAttribute>();
    return declared ? declared->folder : "";
}

std::string Link::AssetToLinkPath(std::string_view assetPath) {
    // The prefix is cut by length, not compared: "Assets/Configs/Ads" becomes "Configs/Ads". The
    // clamp makes a shorter path empty where substr would throw.
    constexpr std::size_t RootSize = std::string_view("Assets/").size();
    return std::string(assetPath.substr(std::min(RootSize, assetPath.size())));
}

std::string Link::ResourcesPath() const {
    return ExtentionMethods::RemoveExtention(GetPath());
}

std::string Link::ToString() const {
    return ReplaceAll(ReplaceAll(path_, "/", "-"), "\\", "-");
}

std::string Link::PathFor(const Type& linkType, std::string_view folder, const Asset& asset) {
    std::string path;
    // "Configs", "Shop" and an asset named "Ads" give "Configs/Shop/Ads"; an empty segment adds no
    // slash.
    for (const std::string& segment : {GetLinkFolder(linkType), std::string(folder)})
        path += segment.empty() ? "" : segment + "/";
    return path + asset.AssetName();
}

std::string SceneLink::ToString() const {
    const std::string path = ResourcesPath();
    // Without a slash, npos + 1 wraps to 0 and the whole path stays.
    return path.substr(path.find_last_of("/\\") + 1);
}

} // namespace QuenvarFramework
