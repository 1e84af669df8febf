// The folder lock's file: any bytes read as a lock's holder or as none; a
// holder read writes back as a file that reads as the same holder, and is
// judged and told without a fault.

#include "FuzzSupport.h"

#include "platform/LockFile.h"

using namespace tukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const auto holder = ParseLockFile(fuzz::Bytes(data, size));
    if (!holder) return 0;
    FUZZ_CHECK(holder->Pid > 0);
    FUZZ_CHECK(!holder->Host.empty());
    // A field may end in a carriage return that the line end then swallows
    // (a host of one, then read as none); any other reads back whole.
    const auto again = ParseLockFile(LockFileText(*holder));
    bool plain = true;
    for (const std::string* f : {&holder->Program, &holder->Host, &holder->Machine, &holder->Mark})
        plain = plain && f->find('\r') == std::string::npos;
    if (plain) FUZZ_CHECK(again == holder);
    FUZZ_CHECK(!HolderText(*holder).empty());
    const LockHolder me{4711, "tukan", "here", "machine", "mark"};
    for (bool running : {false, true}) {
        for (auto age : {std::chrono::seconds{0}, std::chrono::seconds{90000}}) {
            const LockStanding standing = JudgeLock(*holder, me, running, age);
            if (!SameComputer(*holder, me))
                FUZZ_CHECK(standing == LockStanding::Elsewhere || standing == LockStanding::LeftElsewhere);
        }
    }
    FUZZ_CHECK(!AgeText(std::chrono::seconds{size * 977}).empty());
    return 0;
}
