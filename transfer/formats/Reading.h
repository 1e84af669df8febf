#pragma once

#include "platform/Characters.h"
#include "transfer/Source.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every format's reader shares: header lookup, blocks of a sectioned
// file, flags, numbers, notes.
namespace tukan::transfer::formats {

using Words = std::span<const std::string_view>;

// Trimmed lower case, for comparing names and words.
std::string Lower(std::string_view s);
bool StartsWith(std::string_view s, std::string_view p);
bool Contains(std::string_view s, std::string_view p);

// Column lookup by lower-case names; -1 when no column fits.
struct Header {
    std::vector<std::string> names;
    explicit Header(const std::vector<std::string>& fields);
    int Exact(Words aliases, int from = 0) const;
    int Prefix(Words aliases, int from = 0) const;
    int ContainsAny(Words aliases, int from = 0) const;
    // A word of the first list and one of the second in the same name.
    int Both(Words a, Words b) const;
    bool Has(std::string_view name) const;
    // Every column whose name starts with, or holds, one of the words.
    std::vector<int> AllStarting(Words words) const;
    std::vector<int> AllContaining(Words words) const;

    int Exact(std::initializer_list<std::string_view> a, int from = 0) const { return Exact(Words(a), from); }
    int Prefix(std::initializer_list<std::string_view> a, int from = 0) const { return Prefix(Words(a), from); }
    int ContainsAny(std::initializer_list<std::string_view> a, int from = 0) const {
        return ContainsAny(Words(a), from);
    }
};

// The field, or "" for a column that is not there (-1) or past the row's end.
const std::string& Get(const CsvRow& row, int i);
bool IsYes(std::string_view text);

// The first non-blank row at or after i; rows.size() when none.
std::size_t NextFilled(const CsvRows& rows, std::size_t i);
// The row of a file's header: its first non-blank row.
inline std::size_t FirstRow(const CsvRows& rows) { return NextFilled(rows, 0); }

struct Block {
    std::string title; // lower case, "#" and blanks removed
    std::size_t header = 0;
    std::size_t begin = 0, end = 0; // data rows
};
// Cuts rows into titled blocks: a title row, a header row, data rows up to the next title.
std::vector<Block> SplitBlocks(const CsvRows& rows, const std::function<bool(const CsvRow&)>& isTitle);
// A row whose only field starts with '#'.
bool HashTitle(const CsvRow& r);
bool HeaderStarts(const CsvRow& row, std::initializer_list<std::string_view> names);

std::optional<Distance> DistanceWord(std::string_view text);
std::optional<Volume> VolumeWord(std::string_view text);
// Units named in the headers of the columns that hold distances ("Odo (km)",
// "Odometer (mi.)", "km") and volumes or prices per volume ("Fuel (litres)",
// "Price / L"); no other column's header (a duration "(min)", a speed
// "km/h") sets a unit.
void UnitsFromColumns(const Header& h, const std::vector<int>& distance, const std::vector<int>& volume,
                      ReadSettings& s);
// The decimal mark most number texts of these columns show, from row `from` on.
char GuessMark(const CsvRows& rows, std::size_t from, const std::vector<int>& columns);

// The energy a fuel's name or unit names ("Gasolina", "Super E10", "GNV",
// "GPL", "El\xC3\xA9trico", "kWh"); nullopt for none of ours (ethanol, a grade alone).
std::optional<Energy> EnergyOfName(std::string_view name);

// A fill-up of a second tank (LPG, CNG, electric) becomes a cost: mixed into
// the gallons it would corrupt the miles per gallon. `unit` names its volume.
void AsSecondTank(SourceRecord& r, std::string_view unit);

std::string JoinNotes(std::initializer_list<std::string> parts, std::string_view sep = "; ");

// An odometer of 0 is no reading: these apps write 0 where none was typed.
inline void ZeroIsNoReading(SourceRecord& r) {
    if (r.odometer && *r.odometer == 0) r.odometer.reset();
}

// One format's reading of a file into records.
struct Reader {
    const SourceFile& file;
    const ReadSettings& s;
    const ColumnMap& columns;
    Extracted out;
    // Where each record goes as it is read; into out.records when empty.
    std::function<void(SourceRecord&&)> take;

    void Take(SourceRecord&& r) {
        if (take)
            take(std::move(r));
        else
            out.records.push_back(std::move(r));
    }

    const CsvRows& rows() const { return file.rows; }
    char mark() const { return s.decimalMark; }

    // A record of the row, with its line.
    SourceRecord Record(const CsvRow& row) const;
    // Reads a number into `out`; an unreadable non-empty text marks the record.
    void Number(SourceRecord& r, const std::string& text, std::optional<double>& out, const char* what) const;
    void Skip(const CsvRow& r, std::string why);
    void SkipBlock(const Block& b, const std::string& why);
    // Every non-blank row after the header row.
    void EachRow(const std::function<void(const CsvRow&)>& f) const;
};

} // namespace tukan::transfer::formats
