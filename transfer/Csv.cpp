/*
 * Decodes the bytes of a text file to UTF-8, guesses its separator, splits it into records and
 * writes records back. ReadRecord does the splitting for both readers: ReadCsv copies out all rows
 * at once, while CsvRows keeps the text with a small span per record and parses a row again when
 * asked. The state carried from one record to the next is the line number and whether a quote has
 * failed to close. Records must therefore be read in order the first time, and a later reread
 * needs the state saved in its span.
 */
#include "transfer/Csv.h"
#include "platform/Characters.h"

namespace tukan::transfer {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    // Picks the shortest form for the value: U+20AC takes three bytes, E2 82 AC. Surrogates are
    // not checked here; FromUtf16 replaces unpaired ones first.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            // C0 and C1 could only begin overlong forms, and bytes from F5 up only values past
            // U+10FFFF, so neither is accepted as a lead byte below.
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid, and the loop below may then index
        // without checks.
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (n & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string FromUtf16(std::string_view s, bool bigEndian) {
    std::string out;
    out.reserve(s.size());
    auto unit = [&](std::size_t i) -> char16_t {
        unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    // A single byte left over at the end is dropped.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < s.size()) {
            char32_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // Joins a surrogate pair: D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 =
                // U+1F600. The extra step of `i` skips the second half.
                c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            } else {
                // Only the lone high half is replaced; the unit after it is read on its own in the
                // next round.
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Windows-1252 bytes 0x80..0x9F; the five unassigned ones become U+FFFD.
constexpr char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::string FromCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c < 0xA0) {
            AppendUtf8(out, kCp1252High[c - 0x80]);
        } else {
            // From A0 up, Windows-1252 bytes equal their Unicode code points.
            AppendUtf8(out, c);
        }
    }
    return out;
}

// substr shortens the count to what is there, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

} // namespace

DecodedText DecodeText(std::string_view bytes) {
    // Byte order marks come first, then the UTF-8 check. Windows-1252 has to be last because its
    // decoder accepts any bytes and would hide the other cases.
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        if (ValidUtf8(bytes)) return {std::string(bytes), "UTF-8 with BOM"};
        return {FromCp1252(bytes), "Windows-1252"};
    }
    if (StartsWith(bytes, "\xFF\xFE")) return {FromUtf16(bytes.substr(2), false), "UTF-16LE"};
    if (StartsWith(bytes, "\xFE\xFF")) return {FromUtf16(bytes.substr(2), true), "UTF-16BE"};
    if (ValidUtf8(bytes)) return {std::string(bytes), "UTF-8"};
    return {FromCp1252(bytes), "Windows-1252"};
}

DecodedText DecodeText(std::string&& bytes) {
    // The view points into `bytes`, so it must not be used after the erase or move below. UTF-8
    // text keeps its buffer here; the other encodings go to the copying overload.
    const std::string_view view = bytes;
    if (StartsWith(view, "\xEF\xBB\xBF") && ValidUtf8(view.substr(3))) {
        bytes.erase(0, 3);
        return {std::move(bytes), "UTF-8 with BOM"};
    }
    if (!StartsWith(view, "\xEF\xBB\xBF") && !StartsWith(view, "\xFF\xFE") && !StartsWith(view, "\xFE\xFF") &&
        ValidUtf8(view))
        return {std::move(bytes), "UTF-8"};
    return DecodeText(view);
}

// A row without fields counts as blank.
bool CsvRow::Blank() const {
    for (const auto& f : fields) {
        for (char c : f) {
            if (c != ' ' && c != '\t') return false;
        }
    }
    return true;
}

const std::string& CsvRow::At(std::size_t i) const {
    // Static, so the returned reference stays valid after the call for an index past the end.
    static const std::string empty;
    return i < fields.size() ? fields[i] : empty;
}

char SniffSeparator(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        int commas = 0, semis = 0, tabs = 0;
        bool quoted = false;
        for (; i < text.size(); ++i) {
            char c = text[i];
            // A doubled quote flips the state twice and so leaves it unchanged. Separators and
            // line breaks inside quotes are not looked at.
            if (c == '"') quoted = !quoted;
            if (quoted) continue;
            if (c == '\n' || c == '\r') break;
            if (c == ',') ++commas;
            if (c == ';') ++semis;
            if (c == '\t') ++tabs;
        }
        while (i < text.size() && (text[i] == '\n' || text[i] == '\r')) ++i;
        // Lines without a candidate, such as a title, are passed over; the first line that has one
        // decides.
        if (commas + semis + tabs == 0) continue;
        // Comma wins a tie with either other sign, and semicolon wins one with tab. "a;b;c,d" has
        // two semicolons and one comma, so ';' is returned.
        if (semis > commas && semis >= tabs) return ';';
        if (tabs > commas && tabs > semis) return '\t';
        return ',';
    }
    return ',';
}

namespace {


// Reads the record that begins at `i` into fields[0, count) (reusing the
// strings there) and returns where the next one begins. `line` is the
// record's first line and moves past line breaks inside quotes.
std::size_t ReadRecord(std::string_view s, std::size_t i, char sep, bool& unclosedSeen, int& line,
                       std::vector<std::string>& fields, std::size_t& count) {
    const std::size_t n = s.size();
    count = 0;
    auto next = [&]() -> std::string& {
        // Strings left from earlier records are reused for their buffers, so entries from `count`
        // on are stale. Growing the vector may move the strings, so a reference from next() holds
        // only until the following call.
        if (count == fields.size()) fields.emplace_back();
        std::string& f = fields[count++];
        f.clear();
        return f;
    };
    // The plain text up to the separator or the line's end.
    auto rest = [&](std::size_t from) {
        std::size_t to = from;
        while (to < n && s[to] != sep && s[to] != '\r' && s[to] != '\n') ++to;
        return to;
    };
    for (;;) {
        std::string& field = next();
        // Blanks before an opening quote are not part of the field.
        std::size_t k = i;
        while (k < n && (s[k] == ' ' || (s[k] == '\t' && sep != '\t'))) ++k;
        bool quoted = false;
        if (k < n && s[k] == '"') {
            std::size_t j = k + 1;
            int innerLines = 0;
            bool closed = false;
            while (j < n) {
                std::size_t plain = j;
                while (plain < n && s[plain] != '"' && s[plain] != '\r' && s[plain] != '\n') ++plain;
                field.append(s.substr(j, plain - j));
                j = plain;
                if (j >= n) break;
                const char c = s[j];
                if (c == '"') {
                    // Two quotes inside a quoted field stand for one.
                    if (j + 1 < n && s[j + 1] == '"') {
                        field += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                // Once a quote has failed to close, quoted fields end at their line's end,
                // which keeps a stray quote from costing more than its own line.
                if (unclosedSeen) break;
                // Counted apart from `line`, because the breaks belong to this record only if the
                // quote closes. CR LF counts as one.
                ++innerLines;
                if (c == '\r' && j + 1 < n && s[j + 1] == '\n') {
                    field += "\r\n";
                    j += 2;
                    continue;
                }
                field += c;
                ++j;
            }
            if (closed) {
                quoted = true;
                // Marks where the quoted part ends, so that the trimming below removes blanks
                // after the closing quote but not those inside it. `"a "b ` yields `a b`.
                const std::size_t quotedLength = field.size();
                line += innerLines;
                // Text after the closing quote is kept as it stands.
                const std::size_t to = rest(j);
                field.append(s.substr(j, to - j));
                i = to;
                while (field.size() > quotedLength && IsBlank(field.back())) field.pop_back();
            } else {
                // `i` has not moved, so the field is read again below as plain text with its
                // quote. The flag stays set for all later records.
                unclosedSeen = true;
                field.clear();
            }
        }
        if (!quoted) {
            // A bare field, or a quote taken as a plain character: the field runs to the separator.
            const bool bare = !(k < n && s[k] == '"');
            const std::size_t to = rest(i);
            // Bare fields lose blanks at their ends; quoted ones keep them.
            const std::string_view text = s.substr(i, to - i);
            field.assign(bare ? Trim(text) : text);
            i = to;
        }
        // A separator always opens another field, so "a," gives two, the second empty.
        if (i < n && s[i] == sep) {
            ++i;
            continue;
        }
        break;
    }
    // One line end: CR LF, LF or CR.
    if (i < n && s[i] == '\r') ++i;
    // A record that begins at a line break still consumes it, which keeps the callers' loops
    // advancing.
    if (i < n && s[i] == '\n') ++i;
    // An empty line has no fields rather than one empty field; a line holding just "" is treated
    // alike.
    if (count == 1 && fields[0].empty()) count = 0;
    return i;
}

// Takes `count` because the strings beyond it are left from longer records.
bool AllBlank(const std::vector<std::string>& fields, std::size_t count) {
    for (std::size_t f = 0; f < count; ++f) {
        for (char c : fields[f]) {
            if (!IsBlank(c)) return false;
        }
    }
    return true;
}

} // namespace

std::vector<CsvRow> ReadCsv(std::string_view s, char sep) {
    std::vector<CsvRow> rows;
    std::vector<std::string> fields;
    std::size_t count = 0;
    bool unclosedSeen = false;
    int line = 1;
    for (std::size_t i = 0; i < s.size();) {
        CsvRow row;
        row.line = line;
        i = ReadRecord(s, i, sep, unclosedSeen, line, fields, count);
        ++line;
        row.fields.assign(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(count));
        rows.push_back(std::move(row));
    }
    return rows;
}

CsvRows::CsvRows(std::string text, char separator) : text_(std::move(text)), separator_(separator) {
    // Views the member, as the parameter has been moved from.
    const std::string_view s = text_;
    std::vector<std::string> fields;
    std::size_t count = 0;
    bool unclosedSeen = false;
    int line = 1;
    for (std::size_t i = 0; i < s.size();) {
        Span span{};
        span.begin = i;
        // Taken before the record is read, since reading may set the flag; a reread starting from
        // the new value could split the record differently.
        span.unclosedBefore = unclosedSeen;
        span.line = line;
        i = ReadRecord(s, i, separator_, unclosedSeen, line, fields, count);
        ++line;
        span.blank = AllBlank(fields, count);
        span.fields = static_cast<std::uint32_t>(count);
        spans_.push_back(span);
    }
    spans_.shrink_to_fit();
}

CsvRow CsvRows::operator[](std::size_t i) const {
    CsvRow row;
    // An index past the end gives a row without fields.
    if (i >= spans_.size()) return row;
    const Span& span = spans_[i];
    row.line = span.line;
    bool unclosedSeen = span.unclosedBefore != 0;
    int line = span.line;
    std::size_t count = 0;
    row.fields.reserve(span.fields);
    ReadRecord(text_, span.begin, separator_, unclosedSeen, line, row.fields, count);
    // For an empty line ReadRecord reports 0 but has already added one string, which this drops.
    row.fields.resize(count);
    return row;
}

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields, char sep) {
    bool first = true;
    for (const auto& f : fields) {
        if (!first) out += sep;
        first = false;
        // Besides the signs that would break the record, blanks or tabs at the ends call for
        // quotes, because ReadRecord trims bare fields.
        bool quote = f.find_first_of(std::string{'"', '\r', '\n', sep}) != std::string::npos ||
                     (!f.empty() && (f.front() == ' ' || f.back() == ' ' || f.front() == '\t' || f.back() == '\t'));
        if (!quote) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            // Doubles an inner quote, which ReadRecord turns back into one: `5" pipe` is written
            // as `"5"" pipe"`.
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
}

} // namespace tukan::transfer
