#pragma once

#include "transfer/Source.h"

#include <cstddef>
#include <vector>

namespace tukan::transfer::formats {

struct Reader;

// One format of another logbook: how its files are recognised, what they
// say about their own reading (units, decimal mark, date order), and how
// their lines become records. Each lives in its own file beside this one.
struct FormatReader {
    Format id;
    const char* name;
    // The file's rows and its first non-blank one.
    bool (*detect)(const CsvRows& rows, std::size_t first);
    // Starts from the defaults (miles, US gallons, '.', no date order).
    void (*settle)(const SourceFile& file, const ColumnMap& columns, ReadSettings& s);
    void (*read)(Reader& reader);
};

// Every format, in the order a file is tried against them (the generic
// reader last, as it takes any file).
const std::vector<const FormatReader*>& AllFormats();
const FormatReader& ReaderOf(Format f);

} // namespace tukan::transfer::formats
