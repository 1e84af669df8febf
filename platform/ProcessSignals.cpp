/*
 * Ignoring SIGXFSZ holds for the whole process, so one call suffices.
 */
#include "platform/ProcessSignals.h"

#include <csignal>

namespace tukan {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace tukan
