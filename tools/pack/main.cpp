// The content packer: checks a content folder, prints its counts, or builds the game's data from it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/ContentCheck.h"
#include "tools/pack/lib/Packer.h"

// Answers 0 on success and 1 on any reported problem. Checking and summarising come first, so with
// either option given --content and --out are ignored and nothing is built.
int main(int argc, char** argv) {
    CLI::App app{"Builds the game's data from its content folder."};
    std::string check;
    std::string summary;
    std::string content;
    std::string out;
    app.add_option("--check", check, "validate a content folder; exit 1 with file, line and reason");
    app.add_option("--summary", summary, "print the counts of a content folder as one JSON object");
    app.add_option("--content", content, "the content folder to build from");
    app.add_option("--out", out, "the packaged data folder to write");
    // This macro returns from main by itself when the arguments are wrong or help was asked for.
    CLI11_PARSE(app, argc, argv);

    pack::Diagnostics diagnostics;
    if (!check.empty() || !summary.empty()) {
        // With both options given, the folder of --check is the one read, and the summary
        // describes that folder.
        const std::string& folder = check.empty() ? summary : check;
        pack::Content read;
        pack::ContentAssets assets;
        pack::CheckAll(folder, read, assets, diagnostics);
        // Printed before the diagnostics are looked at, so a folder with problems still gives its
        // counts, though the exit code is 1.
        if (!summary.empty()) std::cout << pack::SummaryJson(read, read.LayoutCount()) << "\n";
        if (!diagnostics.Empty()) {
            std::cerr << diagnostics.Text();
            return 1;
        }
        return 0;
    }
    if (content.empty() || out.empty()) {
        std::cerr << "pack: give --check DIR, --summary DIR, or --content DIR --out DIR\n";
        return 1;
    }
    const pack::PackResult result = pack::Pack(content, out, diagnostics);
    if (!result.ok) {
        std::cerr << diagnostics.Text() << "pack: " << result.error << "\n";
        return 1;
    }
    return 0;
}
