# Shared compile settings and the helpers every CMakeLists below uses, so that each layer is one
# static library and each test program is declared the same way.

add_library(orv_build_flags INTERFACE)
target_compile_options(orv_build_flags INTERFACE -Wall -Wextra -Wpedantic)
# Qt's signals/slots/emit keywords are macros that would collide with our own names, in any file that a unity
# batch puts after a Qt header.
target_compile_definitions(orv_build_flags INTERFACE QT_NO_KEYWORDS)
# GCC warns of a file-local type inside a class of a header, where each file would see another class. In a
# unity batch every source counts as a header, so a coroutine's frame holding a file-local type would warn.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(orv_build_flags INTERFACE -Wno-subobject-linkage)
endif()
# libstdc++ 12's stable sorts and partitions call its own get_temporary_buffer, which C++17 deprecates, and clang
# reports that at our call; GCC's build still reports any deprecated call of our own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(orv_build_flags INTERFACE -Wno-deprecated-declarations)
endif()
# lld links the large test programs several times faster than the default linker.
target_link_options(orv_build_flags INTERFACE -fuse-ld=lld)
if(ORVELANDIS_SANITIZE)
  target_compile_options(orv_build_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(orv_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# orv_add_library(<name> [SOURCES ...] [DEPENDS ...])
# A static library whose headers are reached from src/ ("Support/Log.hpp"). Sources may also come later,
# from the folders that make up the library, through target_sources().
function(orv_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE orv_build_flags)
endfunction()

# orv_add_test(<name> SOURCES ... DEPENDS ... [LABELS ...] [RUN_ALONE] [CASE_PER_PROCESS])
# One GoogleTest program; its cases are registered with CTest one by one, each run in a process of its own,
# when the tests run rather than when the program is built. All share tests/TestMain.cpp.
# With ORVELANDIS_TEST_PROGRAMS_WHOLE the program is one CTest test that runs all its cases: under the
# sanitizers a process takes a third of a second to start, most of a small case's time. CASE_PER_PROCESS
# keeps a process per case for programs whose cases hold a per-process resource (the accessibility library's
# bus connection) that the next case must not inherit, and for programs with cases that take minutes under the
# sanitizers, which run beside the others then, each within a test's time limit of its own.
function(orv_add_test name)
  cmake_parse_arguments(ARG "RUN_ALONE;CASE_PER_PROCESS" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  if(NOT TARGET orv_test_main)
    add_library(orv_test_main STATIC
      ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp ${PROJECT_SOURCE_DIR}/tests/HungCaseReport.cpp)
    target_link_libraries(orv_test_main PUBLIC GTest::gmock GTest::gtest PRIVATE orv_build_flags)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} orv_test_main orv_build_flags)
  # A test program's own code checks behaviour, not speed: unoptimised, it compiles in two thirds of the time.
  # The code under test keeps the build's optimisation.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
  # Cases that type at a user's speed into real applications measure time as a user would: they run while no
  # other test competes for the processor.
  set(alone "")
  if(ARG_RUN_ALONE)
    set(alone RUN_SERIAL TRUE)
  endif()
  if(ORVELANDIS_TEST_PROGRAMS_WHOLE AND NOT ARG_CASE_PER_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ${alone})
    return()
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${ARG_LABELS}" ${alone}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()

# orv_add_benchmark(<name> SOURCES ... DEPENDS ...)
function(orv_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark_main orv_build_flags)
endfunction()
