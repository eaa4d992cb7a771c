# `thread_tests`, for the thread sanitizer: only the files that hold a test with "Thread" in its name, on top
# of the whole game.
glob_sources(candidates ${CMAKE_CURRENT_SOURCE_DIR})
set(threaded "")
foreach(file IN LISTS candidates)
    file(STRINGS ${file} tests REGEX "^TEST(_F|_P)?\\(.*Thread")
    if(tests)
        list(APPEND threaded ${file})
    endif()
endforeach()

add_executable(thread_tests ${threaded} thread_suppressions.cpp)
# The host's tests stand in for the machine, as a device that stops asking for sound.
target_link_libraries(thread_tests PRIVATE game test_support PkgConfig::platform PkgConfig::vorbis_encoder
                                           GTest::gtest_main)
target_precompile_headers(thread_tests PRIVATE ${PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
gtest_discover_tests(thread_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
