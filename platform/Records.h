#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tukan {

// One field of a comma-separated record.
struct Field {
    std::string text;
    bool quoted = false;
    bool Empty() const { return text.empty(); }
};

// Hands out the fields of a "Write"-style text in turn, whether they stand on
// one line or several. A quoted field runs to the next double quote; a bare
// field to the next comma or line end, blanks trimmed. Asking for a field
// past the end throws Failure 62 ("Input past end of file").
class RecordReader {
public:
    explicit RecordReader(std::string data) : data_(std::move(data)) {}

    // True when nothing but blanks and line breaks is left.
    bool AtEnd() const;
    Field Next();
    std::string NextText() { return Next().text; }

private:
    std::string data_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;
};

// Builds "Write"-style records: texts in double quotes, numbers bare, empty
// fields as nothing, fields separated by commas, each record ended by CR LF.
class RecordWriter {
public:
    RecordWriter& Text(std::string_view text);
    RecordWriter& Bare(std::string_view text);
    RecordWriter& Number(long long n);
    RecordWriter& Empty();
    RecordWriter& EndRecord();
    const std::string& Data() const { return data_; }
    // The records written, handed over without a copy; the writer is empty after.
    std::string Take() {
        fieldWritten_ = false;
        std::string out;
        out.swap(data_);
        return out;
    }

private:
    void Separate();
    std::string data_;
    bool fieldWritten_ = false;
};

} // namespace tukan
