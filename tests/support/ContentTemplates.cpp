/*
 * Composes the templates of the source tree's content folder on the first call, then answers later
 * calls by looking names up in that result.
 */
#include "support/ContentTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/pack/lib/AssetFiles.h"

namespace content_templates {

std::string Composed(std::string_view name) {
    static const pack::ContentAssets assets = [] {
        pack::Diagnostics diagnostics;
        const auto folder = std::filesystem::path(LANTERNS_SOURCE_DIR) / "content";
        pack::ContentAssets read = pack::ReadAssets(folder.string(), diagnostics);
        // A failed composition is reported only in the test whose call came first; later calls
        // reuse the result.
        EXPECT_TRUE(pack::ComposeTemplates(read, diagnostics)) << diagnostics.Text();
        return read;
    }();
    const pack::AssetFile* found = assets.Find(name, "template");
    EXPECT_NE(found, nullptr) << "content has no template " << name;
    return found ? found->json.dump() : std::string();
}

}  // namespace content_templates
