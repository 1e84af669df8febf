/*
 * Finds a program's file by one pass over a folder, ranking each entry against the wanted name and
 * keeping the best.
 */
#include "platform/Programs.h"

#include "platform/Files.h"

#include <string_view>
#include <system_error>

namespace tukan {

namespace fs = std::filesystem;

fs::path FindProgram(const fs::path& folder, std::string_view baseName) {
    const std::string bare = NameKey(baseName);
    const std::string withExe = bare + ".exe";
    std::error_code ec;
    // The bare name wins over the ".exe" one; among spellings, the first in name order.
    fs::path best;
    int bestRank = 0;
    // A folder that cannot be read ends the loop through ec instead of throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = NameKey(it->path().filename().string());
        const int rank = name == bare ? 2 : name == withExe ? 1 : 0;
        if (rank == 0) continue;
        // An error code of its own, so that one unreadable entry does not end the search.
        std::error_code tec;
        if (!fs::is_regular_file(it->path(), tec)) continue;
        if (rank > bestRank || (rank == bestRank && it->path().filename() < best.filename())) {
            best = it->path();
            bestRank = rank;
        }
    }
    return best;
}

} // namespace tukan
