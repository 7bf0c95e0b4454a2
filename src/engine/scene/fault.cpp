/*
 * Rethrows the exception being handled to learn its type: a `std::exception` is logged with its
 * message, anything else with the place alone.
 */
#include "engine/scene/fault.h"

#include <fmt/core.h>

#include "engine/platform/log.h"

namespace quarn {

void ReportFault(const char* where) {
    try {
        throw;
    } catch (const std::exception& fault) {
        Log::Write(LogLevel::Fault, fmt::format("in {}: {}", where, fault.what()));
    } catch (...) {
        Log::Write(LogLevel::Fault, fmt::format("in {}", where));
    }
}

}  // namespace quarn
