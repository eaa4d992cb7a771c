/*
 * Turns the compiler's encoded type names into readable ones with the C++ ABI's demangler.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' skips scopes inside template arguments: "a::Box<b::C>"
    // gives "Box<b::C>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
