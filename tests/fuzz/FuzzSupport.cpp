/*
 * Builds a temporary assets and data folder once per process and runs a single engine over it. The
 * folder is made on first use by whichever accessor is called first, and the write helpers place a
 * target's input inside it. It is deleted at normal process exit, after the engine.
 */
#include "FuzzSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

struct Scratch {
    std::string root, assets, data;
    Scratch() {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "pellix-fuzz-XXXXXX").string();
        root = mkdtemp(pattern.data());
        assets = root + "/assets";
        data = root + "/data";
        fs::create_directories(data);
        // The real folders stay read-only behind links; only the input folders are real.
        const fs::path real = PELLIX_ASSETS_DIR;
        const std::set<std::string> own = {"resources", "scenes", "solutions", "remote-config", "localization"};
        auto linkEntries = [](const fs::path& from, const fs::path& to, const std::set<std::string>& skip) {
            fs::create_directories(to);
            std::error_code ec;
            // A source folder that can't be opened yields an empty loop through the error code,
            // and the target folder still exists.
            for (const auto& entry : fs::directory_iterator(from, ec))
                if (!skip.count(entry.path().filename().string()))
                    fs::create_symlink(entry.path(), to / entry.path().filename(), ec);
        };
        linkEntries(real, assets, own);
        for (const std::string& folder : own) {
            // An entry named "Fuzz" is left out, otherwise the next line would find a link there
            // and inputs would land in the real assets.
            linkEntries(real / folder, fs::path(assets) / folder, {"Fuzz"});
            fs::create_directories(fs::path(assets) / folder / "Fuzz");
        }
    }
    ~Scratch() {
        std::error_code ec;
        // Links are removed without being followed, so the real assets stay.
        fs::remove_all(root, ec);
    }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

void write(const std::string& path, std::string_view text) {
    // Truncating keeps the tail of a longer earlier input out of a shorter one. The parent folder
    // must already exist.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
}

}  // namespace

engine::Engine& Engine() {
    // The initializer calls scratch(), so the folder is complete before the engine and is
    // destroyed after it.
    static std::unique_ptr<engine::Engine> e = [] {
        engine::Log::SetQuiet(true);
        return std::make_unique<engine::Engine>(engine::EngineOptions{scratch().assets, scratch().data});
    }();
    return *e;
}

const std::string& AssetsDir() { return scratch().assets; }
const std::string& DataDir() { return scratch().data; }
void WriteAsset(const std::string& relative, std::string_view text) { write(scratch().assets + "/" + relative, text); }
void WriteData(const std::string& relative, std::string_view text) { write(scratch().data + "/" + relative, text); }

}  // namespace fuzz
