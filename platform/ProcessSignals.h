#pragma once

namespace tukan {

// A write past the session's file-size limit (RLIMIT_FSIZE) then fails with
// EFBIG, which a save reports, instead of killing the program with SIGXFSZ.
void IgnoreFileSizeSignal();

} // namespace tukan
