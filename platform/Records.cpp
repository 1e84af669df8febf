#include "platform/Records.h"
#include "platform/Characters.h"

#include <algorithm>
#include <cstring>


#include "platform/Failure.h"

namespace tukan {

namespace {
// A Ctrl-Z ends a record as a line break does: old editors left one at the end.
bool IsBreak(char c) { return c == '\r' || c == '\n' || c == '\x1a'; }
bool EndsField(char c) { return c == ',' || IsBreak(c); }
} // namespace

bool RecordReader::AtEnd() const {
    for (std::size_t i = pos_; i < data_.size(); ++i) {
        if (!IsBlank(data_[i]) && !IsBreak(data_[i])) return false;
    }
    return true;
}

Field RecordReader::Next() {
    const std::size_t n = data_.size();
    if (afterComma_) {
        while (pos_ < n && IsBlank(data_[pos_])) ++pos_;
    } else {
        while (pos_ < n && (IsBlank(data_[pos_]) || IsBreak(data_[pos_]))) ++pos_;
        if (pos_ >= n) throw Failure(err::InputPastEnd);
    }

    Field f;
    if (pos_ < n && data_[pos_] == '"') {
        f.quoted = true;
        std::size_t close = data_.find('"', pos_ + 1);
        if (close == std::string::npos) close = n;
        f.text = data_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close < n ? close + 1 : n;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < n && !EndsField(data_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < n && !EndsField(data_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && IsBlank(data_[end - 1])) --end;
        f.text = data_.substr(start, end - start);
    }

    afterComma_ = false;
    if (pos_ < n) {
        if (data_[pos_] == ',') {
            ++pos_;
            afterComma_ = true;
        } else if (data_[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && data_[pos_] == '\n') ++pos_;
        } else {
            ++pos_;
        }
    }
    return f;
}

void RecordWriter::Separate() {
    if (fieldWritten_) data_ += ',';
    fieldWritten_ = true;
}

RecordWriter& RecordWriter::Text(std::string_view text) {
    // Written in one piece: a table's save writes some ten thousand of them.
    const std::size_t at = data_.size();
    const std::size_t comma = fieldWritten_ ? 1 : 0;
    fieldWritten_ = true;
    data_.resize(at + comma + text.size() + 2);
    char* p = data_.data() + at;
    if (comma) *p++ = ',';
    *p++ = '"';
    if (!text.empty()) {
        std::memcpy(p, text.data(), text.size());
        // Nothing can be escaped inside the quotes: a double quote that got
        // into a text some other way than typing is written as an apostrophe.
        if (std::memchr(p, '"', text.size()) != nullptr) std::replace(p, p + text.size(), '"', '\'');
        p += text.size();
    }
    *p = '"';
    return *this;
}

RecordWriter& RecordWriter::Bare(std::string_view text) {
    Separate();
    data_ += text;
    return *this;
}

RecordWriter& RecordWriter::Number(long long n) { return Bare(std::to_string(n)); }

RecordWriter& RecordWriter::Empty() {
    Separate();
    return *this;
}

RecordWriter& RecordWriter::EndRecord() {
    data_ += "\r\n";
    fieldWritten_ = false;
    return *this;
}

} // namespace tukan
