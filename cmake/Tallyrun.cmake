# Project-wide helpers: one static library per subsystem folder, one test
# program per subsystem, one benchmark program per file under bench/.

set(TALLYRUN_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

add_library(tallyrun_warnings INTERFACE)
target_compile_options(tallyrun_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Werror)
# GCC 12 reports these from inside libstdc++ at -O3 for correct code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(tallyrun_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()

add_library(tallyrun_sanitizers INTERFACE)
if(TALLYRUN_SANITIZE)
  target_compile_options(tallyrun_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tallyrun_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources below DIR, leaving out every subfolder that has a
# CMakeLists.txt of its own (it is another library).
function(tallyrun_collect_sources out dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(kept)
  foreach(f ${all})
    get_filename_component(d ${f} DIRECTORY)
    set(own TRUE)
    while(NOT d STREQUAL dir)
      if(EXISTS ${d}/CMakeLists.txt)
        set(own FALSE)
        break()
      endif()
      get_filename_component(d ${d} DIRECTORY)
    endwhile()
    if(own)
      list(APPEND kept ${f})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# tallyrun_add_library(NAME [INTERFACE] [DEPS lib...])
# Builds every source in the calling folder (and its subfolders without a
# CMakeLists.txt) into a static library. Headers are included as
# "subsystem/Header.h" from src/.
function(tallyrun_add_library name)
  cmake_parse_arguments(ARG "INTERFACE" "" "DEPS" ${ARGN})
  tallyrun_collect_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(ARG_INTERFACE OR NOT cpp)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${TALLYRUN_SOURCE_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  else()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${TALLYRUN_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} tallyrun_sanitizers PRIVATE tallyrun_warnings)
  endif()
endfunction()

# tallyrun_add_executable(NAME SOURCES... DEPS lib...)
function(tallyrun_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tallyrun_warnings tallyrun_sanitizers)
endfunction()

# tallyrun_add_test_program(SUBSYSTEM DEPS lib...)
# One GoogleTest program per subsystem from every .cpp in the calling folder.
function(tallyrun_add_test_program subsystem)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${subsystem}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main
    tallyrun_warnings tallyrun_sanitizers)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TALLYRUN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# tallyrun_add_benchmark(NAME SOURCES... DEPS lib...)
function(tallyrun_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main
    tallyrun_warnings)
endfunction()

# Adds every listed subfolder of the calling folder that has a CMakeLists.txt.
function(tallyrun_add_subdirectories)
  foreach(d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()

# Adds every immediate subfolder of the calling folder that has a
# CMakeLists.txt; a folder adds its own nested ones.
function(tallyrun_add_all_subdirectories)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(c ${children})
    if(IS_DIRECTORY ${c} AND EXISTS ${c}/CMakeLists.txt)
      add_subdirectory(${c})
    endif()
  endforeach()
endfunction()
