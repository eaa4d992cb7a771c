set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# g++ 12 reports overlaps, overflows and uninitialised reads inside std::string and std::optional that
# are not there; the sanitizers find the real ones.
add_compile_options(-Wall -Wextra -Werror -Wsuggest-override -Wno-missing-field-initializers
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)

if(SKIPSTONE_SANITIZE)
    add_compile_options(-fsanitize=${SKIPSTONE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The checks hold so many addresses that relocating them would take longer than most tests do.
    add_link_options(-fsanitize=${SKIPSTONE_SANITIZE} -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers, and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
