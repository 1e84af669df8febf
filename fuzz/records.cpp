// The record reader: any bytes are read field by field to the end without a
// fault, and the fields it hands out, written back, read back the same.

#include "FuzzSupport.h"

#include "platform/Failure.h"
#include "platform/Records.h"

#include <vector>

using namespace tukan;

namespace {

std::vector<Field> ReadAll(std::string data) {
    RecordReader in(std::move(data));
    std::vector<Field> fields;
    while (!in.AtEnd()) fields.push_back(in.Next());
    try {
        // At the end only the empty field after a trailing comma is left.
        FUZZ_CHECK(in.Next().Empty());
        in.Next();
        FUZZ_CHECK(!"a field past the end");
    } catch (const Failure& f) {
        FUZZ_CHECK(f.Number() == 62);
    }
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Field> fields = ReadAll(std::string(fuzz::Bytes(data, size)));
    FUZZ_CHECK(fields.size() <= size + 1);

    // Every field written as a text: the writer turns a double quote into an apostrophe.
    RecordWriter out;
    for (const Field& f : fields) out.Text(f.text);
    out.EndRecord();
    const std::vector<Field> again = ReadAll(out.Data());
    FUZZ_CHECK(again.size() == fields.size());
    for (std::size_t i = 0; i < fields.size() && i < again.size(); ++i) {
        std::string want = fields[i].text;
        for (char& c : want) {
            if (c == '"') c = '\'';
        }
        FUZZ_CHECK(again[i].quoted);
        FUZZ_CHECK(again[i].text == want);
    }
    return 0;
}
