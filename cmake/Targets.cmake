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

# With SKIPSTONE_UNITY, compiles the target's files a dozen at a time, folder by folder. Most of a small
# file's time goes on its headers, so a build from nothing is several times as fast.
function(compile_by_folder target)
    if(NOT SKIPSTONE_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # g++ takes a source file that is included for a header, and warns of its private types.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source NORMALIZE OUTPUT_VARIABLE file)
        cmake_path(GET file PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} folder)
        list(APPEND files_of_${folder} ${source})
        list(LENGTH files_of_${folder} count)
        math(EXPR batch "(${count} - 1) / 12")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
endfunction()

# One layer: every source file below `folder`, on top of the layers named after it. Layers are linked as
# object files, because content makes components by name and no code need mention them.
function(add_layer name folder)
    glob_sources(sources ${folder})
    add_library(${name} OBJECT ${sources})
    compile_by_folder(${name})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
endfunction()
