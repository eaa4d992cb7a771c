#include "zelkan/util/delegate_util.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <span>

#include "engine/core/log.h"
#include "engine/core/names.h"

namespace zelkan::util {

namespace {

/// The calls that led here. Those inside the callback have been unwound by now.
std::string StackTrace() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? fmt::format("{}", fmt::join(std::span(names.get(), count), "\n")) : "";
}

}  // namespace

void detail::LogInvokeFailure(std::string_view wording, const std::type_info& callee,
                              const std::exception& exception) {
    engine::Log::Error("Exception during delegate {} {}: {}\n{}", wording, engine::FullTypeName(callee),
                       exception.what(), StackTrace());
}

}  // namespace zelkan::util
