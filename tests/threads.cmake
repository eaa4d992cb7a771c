# `thread_tests`, for the thread sanitizer: only the files that hold a test with "Thread" in its name, and the
# game without its screens, states and gameplay, which run no threads.
glob_sources(candidates ${CMAKE_CURRENT_SOURCE_DIR})
set(threaded "")
foreach(file IN LISTS candidates)
    file(STRINGS ${file} tests REGEX "^TEST(_F|_P)?\\(.*Thread")
    if(tests)
        list(APPEND threaded ${file})
    endif()
endforeach()

glob_sources(services ${PROJECT_SOURCE_DIR}/src/game)
list(FILTER services EXCLUDE REGEX "/src/game/(ui|state|gameplay|debug)/")
add_library(game_services STATIC ${services})
target_link_libraries(game_services PRIVATE common)
target_include_directories(game_services PUBLIC ${PROJECT_BINARY_DIR}/include)
target_precompile_headers(game_services PRIVATE ${PRECOMPILED_HEADERS})
add_dependencies(game_services content_headers)

add_executable(thread_tests ${threaded} thread_suppressions.cpp)
target_link_libraries(thread_tests PRIVATE game_services zelkan mathutils test_support PkgConfig::vorbis_encoder
                                           GTest::gtest_main)
target_precompile_headers(thread_tests PRIVATE ${PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
gtest_discover_tests(thread_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

# The linker drops the functions that no test reaches, and with them their calls into what was left out.
target_compile_options(game_services PRIVATE -ffunction-sections -fdata-sections)
target_link_options(thread_tests PRIVATE LINKER:--gc-sections)
