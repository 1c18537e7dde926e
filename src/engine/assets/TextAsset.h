/*
 * Holds a text file's bytes and declares how to load them. The loader moves them in unchanged,
 * without decoding or splitting them, whatever the extension.
 */
#pragma once

#include "engine/assets/AssetFile.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

/// A .txt, .csv or .tsv file, as it stands.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    static void Describe(TypeBuilder<TextAsset>& type) {
        const auto load = [](std::string bytes, std::string_view) -> std::shared_ptr<Asset> {
            return std::make_shared<TextAsset>(std::move(bytes));
        };
        // Within a folder, "notes.txt" wins over "notes.csv" for the path "notes".
        type.Declare(AssetFile{{".txt", ".csv", ".tsv"}, load});
    }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace Engine
