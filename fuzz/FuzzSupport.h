#pragma once

// Shared by the fuzz targets: a scratch folder for the readers of files, a
// fresh state per input, and a check that stops the run on a broken property.

#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Prompter.h"
#include "storage/AppState.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tukan::fuzz {

[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(cond)                                                   \
    do {                                                                   \
        if (!(cond)) ::tukan::fuzz::Broken(#cond, __FILE__, __LINE__);     \
    } while (0)

// One folder for the whole run, emptied before every input.
class Scratch {
public:
    static Scratch& Get() {
        static Scratch s;
        return s;
    }
    const std::filesystem::path& Fresh() {
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(e.path(), ec);
        return path_;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    Scratch() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::exists("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "tukan-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
    }
    std::filesystem::path path_;
};

// Counts the boxes and answers each with OK, Yes or Cancel.
class QuietPrompter : public Prompter {
public:
    struct Box {
        std::string text;
    };
    Answer Message(const std::string& text, const std::string&, Buttons buttons, Icon) override {
        boxes.push_back({text});
        switch (buttons) {
        case Buttons::OK: return Answer::OK;
        case Buttons::YesNo: return Answer::Yes;
        default: return Answer::Cancel;
        }
    }
    void BusyCursor() override {}
    void NormalCursor() override {}
    void LetEventsRun() override {}
    void EndProgram() override { std::abort(); }

    std::vector<Box> boxes;
};

class FixedDay : public Clock {
public:
    Date Today() const override { return std::chrono::year{2026} / 12 / 22; }
};

// A state over the scratch folder with a prompter that answers every box
// with its default, and 22 December 2026 as today.
struct World {
    FileSystem files{Scratch::Get().Fresh()};
    QuietPrompter prompter;
    FixedDay clock;
    std::unique_ptr<AppState> state = std::make_unique<AppState>(files, prompter, clock);

    void Put(const std::string& name, std::string_view bytes) {
        std::FILE* f = std::fopen((files.Folder() / name).c_str(), "wb");
        if (!f) std::abort();
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
};

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace tukan::fuzz
