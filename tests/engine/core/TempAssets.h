/*
 * Makes a uniquely named directory on construction, fills it through write(), for which scene()
 * and resource() choose the subfolder and add ".json", and removes the whole tree on destruction.
 */
#pragma once
// A throw-away assets folder for tests that load scene and template files.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace coretest {

class TempAssets {
public:
    TempAssets() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pellix-assets-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs the writable buffer
        // owned by tmpl.
        dir_ = mkdtemp(tmpl.data());
    }
    ~TempAssets() {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    void write(const std::string& relative, const std::string& text) const {
        auto p = std::filesystem::path(dir_) / relative;
        // Names may hold slashes: "Sound/Manager" needs resources/Sound to exist before the stream
        // can create the file.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void scene(const std::string& name, const std::string& json) const { write("scenes/" + name + ".json", json); }
    void resource(const std::string& path, const std::string& json) const { write("resources/" + path + ".json", json); }

private:
    std::string dir_;
};

}  // namespace coretest
