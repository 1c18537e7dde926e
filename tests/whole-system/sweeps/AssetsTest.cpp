/*
 * Loads each listed asset, then reads the JSON sources themselves for names that loading does not
 * follow. The walk goes down through objects and arrays and judges a string by the key it stands
 * under. The SDK is started first, because the texts are looked up in the running localization.
 */
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Links/Link.h"
#include "engine/assets/Resources.h"
#include "engine/base/File.h"
#include "engine/reflection/JsonView.h"
#include "support/game/GameTest.h"

#include <filesystem>

namespace {
using namespace QuenvarFramework;

class ShippedAssets : public Support::GameTest {
protected:
    /// What loading cannot see: links, which are followed later, and the keys of texts.
    void CheckNames(JsonView json, std::string_view key) {
        if (json.Kind() == JsonKind::Object) {
            for (std::size_t i = 0; i < json.MemberCount(); ++i)
                CheckNames(json.Member(i).value, json.Member(i).key);
        } else if (json.Kind() == JsonKind::Array) {
            // Elements keep the key of their array, so each string in a list under "textKey" is
            // checked as a key too.
            for (std::size_t i = 0; i < json.ElementCount(); ++i)
                CheckNames(json.Element(i), key);
        } else if (json.Kind() == JsonKind::String && !json.AsString().empty()) {
            const std::string_view name = json.AsString();
            if (key == "Path" && name != Link::Null) {
                EXPECT_TRUE(Resources::Load<Asset>(name)) << "A link to " << name << " leads nowhere";
            } else if (key == "key" || key.ends_with("Key")) {
                // A text that comes back equal to its key is taken as missing.
                EXPECT_NE(Core()->Local()->GetText(name), name) << "There is no such text";
            }
        }
    }
};

TEST_F(ShippedAssets, AllLoadStrictlyAndNameNothingThatIsMissing) {
    StartSdk();
    const std::vector<std::string> paths = Resources::List("");
    // An empty or shortened list would let the loop below pass without checking much.
    ASSERT_GT(paths.size(), 200U);
    for (const std::string& path : paths)
        EXPECT_TRUE(Resources::Load<Asset>(path)) << path;

    for (const char* root : {"src/VantrelSDK/Resources", "example-game/Resources", "dev-backend/config/title-data"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Support::SourcePath(root))) {
            SCOPED_TRACE(file.path().string());
            if (file.path().extension() == ".json")
                CheckNames(JsonDocument(*ReadFile(file.path())).Root(), "");
        }
    }
}

} // namespace
