/*
 * Gives a test its own directory under the system's temporary path, made on construction and
 * deleted with its contents on destruction. The member helpers resolve plain names against that
 * directory, while Bytes reads a path from anywhere. Contents go in and out as raw bytes, so line
 * endings are compared exactly.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <algorithm>

namespace tukan::test {

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // Two random numbers keep folders of tests running side by side apart.
        path_ = std::filesystem::temp_directory_path() / ("tukan-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code form does not throw on a failed delete; an exception leaving a destructor
        // would end the test run.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
    }
    std::string Read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // Names of the files in the folder, sorted.
    std::string Listing() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string s;
        for (auto& n : names) s += n + ";";
        return s;
    }

private:
    std::filesystem::path path_;
};

} // namespace tukan::test
