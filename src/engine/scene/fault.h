// Keeps one broken hook, listener or routine from ending the game.
#pragma once

namespace quarn {

/// Logs the exception being handled as a fault. Call it from a catch block.
void ReportFault(const char* where);

template <class Work>
void Guarded(const char* where, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportFault(where);
    }
}

}  // namespace quarn
