# What every target shares: the include root and the libraries that appear in headers.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(common INTERFACE glm::glm fmt::fmt Threads::Threads)

set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Collects every source file below `folder`.
function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer: every source file below `folder`, on top of the layers named after it. Layers are linked as
# object files, because content makes components by name and no code need mention them.
function(add_layer name folder)
    glob_sources(sources ${folder})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE common ${ARGN})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
endfunction()
