#pragma once

#include "transfer/Import.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tukan::transfer {

// What each source line becomes, written into the plan; every reason's text
// is held once however many lines share it.
class FateBook {
public:
    explicit FateBook(ImportPlan& plan) : plan_(plan) {}

    // The reason's place in the plan's reasons (0 for none).
    std::uint32_t ReasonOf(std::string reason);
    void Fate(int line, LineFate::Kind kind, int mode, std::string reason);
    void Skip(int line, std::string reason) { Fate(line, LineFate::Kind::Skipped, 0, std::move(reason)); }
    // The lines that were to go into a refused table are skipped, with why.
    void RefuseTable(int mode, const std::string& why);
    // The fates in line order, those of one line as they came.
    void SortByLine();

private:
    ImportPlan& plan_;
    // The plan's reasons by the hash of their text.
    std::unordered_multimap<std::size_t, std::uint32_t> reasonAt_;
};

} // namespace tukan::transfer
