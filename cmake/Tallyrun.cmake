# Project-wide helpers: one static library per subsystem folder, one test
# program per subsystem, one benchmark program per file under bench/.

set(TALLYRUN_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

add_library(tallyrun_warnings INTERFACE)
target_compile_options(tallyrun_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Werror)
# GCC 12 reports these from inside libstdc++ at -O3 for correct code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(tallyrun_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()

# Thin archives: a library refers to its objects instead of holding a second
# copy of them, which in the sanitizer trees is gigabytes.
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# GNU ld takes about a minute and 8 GB to link one instrumented test
# program; lld a sixth of the time and half the memory, so that a CI machine
# can link several side by side. The other trees' programs (the game, its
# tools, the benchmarks, the fuzz targets) link in a third of ld's CPU too.
find_program(TALLYRUN_LLD ld.lld)
if(TALLYRUN_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_library(tallyrun_sanitizers INTERFACE)
if(TALLYRUN_SANITIZE)
  target_compile_options(tallyrun_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    # The undefined-behaviour checks' records are three quarters of a test
    # program; AddressSanitizer would pad each of them with a red zone (three
    # times their size), so globals go unpadded. Heap and stack stay checked.
    # Sections of their own let the linker drop what a test program never
    # reaches, and the line tables are stored compressed: the tree fits a
    # small CI disk.
    "$<IF:$<CXX_COMPILER_ID:GNU>,--param=asan-globals=0,SHELL:-mllvm -asan-globals=0>"
    -ffunction-sections -fdata-sections -gz
    # The null and alignment checks guard every pointer use with a check and
    # a record: without them a unit's object is less than half its size and
    # compiles a fifth faster. AddressSanitizer still reports a null access,
    # and x86 reads unaligned data correctly; the vptr check stays.
    -fno-sanitize=alignment,null
    # clang 14 cannot emit the function-type check of some engine code
    # ("Cannot represent a difference across sections").
    $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  # The sanitizers' per-check records carry millions of relocations; a
  # position-dependent program resolves them at link time instead of keeping
  # them in every test program (a third of its size).
  target_link_options(tallyrun_sanitizers INTERFACE -fsanitize=address,undefined -no-pie -Wl,--gc-sections -gz)
elseif(TALLYRUN_TSAN)
  target_compile_options(tallyrun_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(tallyrun_sanitizers INTERFACE -fsanitize=thread)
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

# The floors of the libraries, bottom to top. A library links only libraries
# of its own or lower floors, or interface-only api/ libraries; the layering
# test checks it (scripts/check-layering.py).
set(TALLYRUN_FLOORS foundation storage engine game_model game_services presentation shell tools)

# tallyrun_add_library(NAME LAYER floor [INTERFACE] [EXCLUDE file...] [DEPS lib...]
#                      [PLUGS_INTO slot [ENTRY function HEADER header]])
# Builds every source in the calling folder (and its subfolders without a
# CMakeLists.txt) into a static library, except the EXCLUDE files (a
# program's main file beside it). Headers are included as
# "subsystem/Header.h" from src/. LAYER is one of TALLYRUN_FLOORS. The
# library, its floor and what it links are recorded for the layering test.
# PLUGS_INTO: the library is a module's part that the holder of SLOT's table
# links without naming it (tallyrun_link_plug_ins); ENTRY (a qualified
# function declared in HEADER) is what that holder's generated table calls.
# HEADER alone is what a holder that writes its own table includes, through
# the generated header of its slot (INCLUDES below).
function(tallyrun_add_library name)
  cmake_parse_arguments(ARG "INTERFACE" "LAYER;PLUGS_INTO;ENTRY;HEADER" "DEPS;EXCLUDE" ${ARGN})
  if(ARG_PLUGS_INTO)
    set_property(GLOBAL APPEND PROPERTY TALLYRUN_PLUG_INS_${ARG_PLUGS_INTO} ${name})
    if(ARG_ENTRY AND NOT ARG_HEADER)
      message(FATAL_ERROR "tallyrun_add_library(${name}): ENTRY ${ARG_ENTRY} needs the HEADER that declares it")
    endif()
    if(ARG_HEADER)
      set_property(GLOBAL APPEND PROPERTY TALLYRUN_PLUG_IN_HEADERS_${ARG_PLUGS_INTO} "${ARG_HEADER}")
    endif()
    if(ARG_ENTRY)
      set_property(GLOBAL APPEND PROPERTY TALLYRUN_PLUG_IN_ENTRIES_${ARG_PLUGS_INTO} "${ARG_HEADER}|${ARG_ENTRY}")
    endif()
  elseif(ARG_ENTRY OR ARG_HEADER)
    message(FATAL_ERROR "tallyrun_add_library(${name}): ENTRY and HEADER go with PLUGS_INTO")
  endif()
  string(JOIN ", " floors ${TALLYRUN_FLOORS})
  if(NOT ARG_LAYER)
    message(FATAL_ERROR "tallyrun_add_library(${name}): LAYER is missing; give one of ${floors}")
  endif()
  if(NOT ARG_LAYER IN_LIST TALLYRUN_FLOORS)
    message(FATAL_ERROR "tallyrun_add_library(${name}): unknown LAYER \"${ARG_LAYER}\"; give one of ${floors}")
  endif()
  tallyrun_collect_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(f ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(ARG_INTERFACE OR NOT cpp)
    set(kind interface)
  else()
    set(kind static)
  endif()
  string(JOIN " " deps ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY TALLYRUN_LAYERING_LINES
    "library ${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_LAYER} ${kind} ${deps}")
  if(kind STREQUAL "interface")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${TALLYRUN_SOURCE_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  else()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${TALLYRUN_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} tallyrun_sanitizers PRIVATE tallyrun_warnings)
    _tallyrun_use_shared_pch(${name} library)
    if(TALLYRUN_UNITY_LIBRARIES)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
  endif()
endfunction()

# tallyrun_add_executable(NAME SOURCES... DEPS lib... [NO_ENGINE])
# NO_ENGINE: a command-line program that must not link the engine, SDL2 or
# curl; the layering test checks what it links and the test "ldd" what the
# built program loads.
function(tallyrun_add_executable name)
  cmake_parse_arguments(ARG "NO_ENGINE" "" "SOURCES;DEPS" ${ARGN})
  set(files)
  foreach(f ${ARG_SOURCES})
    get_filename_component(f ${f} ABSOLUTE)
    list(APPEND files ${f})
  endforeach()
  string(REPLACE ";" "," files "${files}")
  string(JOIN " " deps ${ARG_DEPS})
  if(ARG_NO_ENGINE)
    set(mark no_engine)
    set_property(GLOBAL APPEND PROPERTY TALLYRUN_NO_ENGINE_PROGRAMS ${name})
  else()
    set(mark engine)
  endif()
  set_property(GLOBAL APPEND PROPERTY TALLYRUN_LAYERING_LINES "program ${name} ${files} ${mark} ${deps}")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tallyrun_warnings tallyrun_sanitizers)
  _tallyrun_use_shared_pch(${name} library)
endfunction()

# What nearly every unit parses: the standard library (and, in the test
# programs, GoogleTest). It is precompiled once for each set of targets that
# compile with the same usage requirements (see _tallyrun_share_pch), so a
# file compiles as if it included these first: configure with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that each file includes
# what it uses.
# Every unit pays for what the header holds (GCC loads it and finishes its
# pending templates in each unit), so a header only a few units include
# (<fstream>, <random>, <sstream>, <thread>) stays out, and one that hundreds
# parse (<any>, <condition_variable>, <typeindex>) is in.
set(TALLYRUN_PCH_HEADERS
  <algorithm> <any> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <cstdint>
  <cstdlib> <cstring> <deque> <filesystem> <functional> <iterator> <limits> <map> <memory> <mutex>
  <optional> <set> <span> <stdexcept> <string> <string_view> <system_error> <tuple> <typeindex>
  <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(TALLYRUN_TEST_PCH_HEADERS ${TALLYRUN_PCH_HEADERS} <gtest/gtest.h>)
# A precompiled header costs about as much as five units it spares, so a set
# of targets with fewer units than this parses the headers itself.
set(TALLYRUN_PCH_MIN_UNITS 8)

# Gives TARGET the precompiled headers of SET ("library" or "test") once every
# target exists. The option makes clang's precompiled headers cacheable by
# ccache (it leaves their timestamp out).
function(_tallyrun_use_shared_pch target set)
  target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  set_property(GLOBAL APPEND PROPERTY TALLYRUN_PCH_TARGETS "${set}:${target}")
  get_property(deferred GLOBAL PROPERTY TALLYRUN_PCH_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY TALLYRUN_PCH_DEFERRED TRUE)
    # At the end of the configure: what a target links may be declared after it.
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _tallyrun_share_pch)
  endif()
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
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock tallyrun_test_main
    tallyrun_warnings tallyrun_sanitizers)
  _tallyrun_use_shared_pch(${target} test)
  # NO_PRETTY_VALUES: a parameter is named by its index or its given name,
  # never by its bytes, so test names are the same from run to run.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TALLYRUN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# The compile options (OPTIONS) and definitions (DEFINITIONS) TARGET gets
# from what it links, directly or through others, with its own options: two
# targets with the same lists compile a header the same way. A target's own
# definitions (a program's paths) are left out: no standard header reads
# them.
function(_tallyrun_usage_requirements options definitions target)
  set(OPTIONS)
  set(DEFINITIONS)
  get_target_property(values ${target} COMPILE_OPTIONS)
  if(values)
    list(APPEND OPTIONS ${values})
  endif()
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(seen)
  while(queue)
    list(POP_FRONT queue item)
    # A library linked only for its symbols, or not a target (-pthread, m).
    if(item MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_LINK_LIBRARIES)
      get_target_property(values ${item} ${property})
      if(NOT values)
        continue()
      elseif(property STREQUAL "INTERFACE_LINK_LIBRARIES")
        list(APPEND queue ${values})
      elseif(property STREQUAL "INTERFACE_COMPILE_OPTIONS")
        list(APPEND OPTIONS ${values})
      else()
        list(APPEND DEFINITIONS ${values})
      endif()
    endforeach()
  endwhile()
  foreach(list OPTIONS DEFINITIONS)
    list(REMOVE_DUPLICATES ${list})
    list(SORT ${list})
  endforeach()
  set(${options} "${OPTIONS}" PARENT_SCOPE)
  set(${definitions} "${DEFINITIONS}" PARENT_SCOPE)
endfunction()

# Gives the targets of each set their precompiled headers. A precompiled
# header is only used with the macros it was made with (GCC refuses it when,
# say, SDL's -D_REENTRANT or GoogleTest's definitions differ; -Winvalid-pch
# makes that an error), so the targets of a set are grouped by their usage
# requirements.
# Each group gets a header of its own, made by an object library with the
# group's options and definitions (it links nothing of ours, so a library
# of the group may link another), and the group's targets reuse it.
function(_tallyrun_share_pch)
  get_property(entries GLOBAL PROPERTY TALLYRUN_PCH_TARGETS)
  set(keys)
  foreach(entry ${entries})
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 set)
    list(GET entry 1 target)
    _tallyrun_usage_requirements(options definitions ${target})
    string(MD5 key "${set} ${options} ${definitions}")
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(set_${key} ${set})
      set(options_${key} "${options}")
      set(definitions_${key} "${definitions}")
      set(units_${key} 0)
    endif()
    list(APPEND targets_${key} ${target})
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    math(EXPR units_${key} "${units_${key}} + ${count}")
  endforeach()
  set(count 0)
  foreach(key ${keys})
    if(set_${key} STREQUAL "library" AND units_${key} LESS TALLYRUN_PCH_MIN_UNITS)
      continue()
    endif()
    math(EXPR count "${count} + 1")
    set(holder tallyrun_pch_${count})
    set(source ${PROJECT_BINARY_DIR}/pch/${holder}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The unit of the precompiled header ${count}.\n")
    add_library(${holder} OBJECT EXCLUDE_FROM_ALL ${source})
    target_compile_options(${holder} PRIVATE ${options_${key}})
    target_compile_definitions(${holder} PRIVATE ${definitions_${key}})
    if(set_${key} STREQUAL "test")
      target_link_libraries(${holder} PRIVATE GTest::gtest)
      target_precompile_headers(${holder} PRIVATE ${TALLYRUN_TEST_PCH_HEADERS})
    else()
      target_precompile_headers(${holder} PRIVATE ${TALLYRUN_PCH_HEADERS})
    endif()
    foreach(target ${targets_${key}})
      target_precompile_headers(${target} REUSE_FROM ${holder})
    endforeach()
  endforeach()
endfunction()

# tallyrun_add_benchmark(NAME SOURCES... DEPS lib...)
function(tallyrun_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark tallyrun_bench_main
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

# tallyrun_link_plug_ins(TARGET SLOT [TABLE file FUNCTION qualified-name PARAMETERS text]
#                        [INCLUDES file])
# Records that TARGET (a library or program) holds SLOT's table: once every
# library is defined (tallyrun_finish_plug_ins, after src/), TARGET links each
# library that PLUGS_INTO the slot. With TABLE, a source FILE is generated in
# the build tree and compiled into TARGET: `void FUNCTION(PARAMETERS)` that
# calls each plug-in's ENTRY with the parameters' names, in the order the
# folders are configured. With INCLUDES, a header FILE is generated that
# includes each plug-in's HEADER, for a holder that keeps its own ordered
# table: TARGET includes it as "plug_ins/FILE".
function(tallyrun_link_plug_ins target slot)
  cmake_parse_arguments(ARG "" "TABLE;FUNCTION;PARAMETERS;INCLUDE;INCLUDES" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TALLYRUN_PLUG_IN_HOLDERS "${target}|${slot}|${ARG_TABLE}|${ARG_FUNCTION}|${ARG_PARAMETERS}|${ARG_INCLUDE}|${ARG_INCLUDES}")
endfunction()

function(tallyrun_finish_plug_ins)
  get_property(holders GLOBAL PROPERTY TALLYRUN_PLUG_IN_HOLDERS)
  foreach(h ${holders})
    string(REPLACE "|" ";" parts "${h}")
    list(GET parts 0 target)
    list(GET parts 1 slot)
    list(GET parts 2 table)
    list(GET parts 3 function)
    list(GET parts 4 parameters)
    list(GET parts 5 include)
    list(GET parts 6 includes_file)
    get_property(plugs GLOBAL PROPERTY TALLYRUN_PLUG_INS_${slot})
    if(plugs)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE ${plugs})
      else()
        target_link_libraries(${target} PUBLIC ${plugs})
      endif()
      string(JOIN " " names ${plugs})
      set_property(GLOBAL APPEND PROPERTY TALLYRUN_LAYERING_LINES "links ${target} ${names}")
    endif()
    if(table)
      # The names of the parameters, to pass them on: the last word of each.
      set(arguments)
      set(calls) # a table with no plug-ins yet leaves its parameters unused
      string(REPLACE "," ";" list_of "${parameters}")
      foreach(p ${list_of})
        string(STRIP "${p}" p)
        string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" n "${p}")
        list(APPEND arguments ${n})
        string(APPEND calls "    static_cast<void>(${n});\n")
      endforeach()
      string(JOIN ", " arguments ${arguments})
      get_property(entries GLOBAL PROPERTY TALLYRUN_PLUG_IN_ENTRIES_${slot})
      set(includes "#include \"${include}\"\n")
      foreach(e ${entries})
        string(REPLACE "|" ";" e "${e}")
        list(GET e 0 header)
        list(GET e 1 entry)
        string(APPEND includes "#include \"${header}\"\n")
        string(APPEND calls "    ${entry}(${arguments});\n")
      endforeach()
      set(file ${CMAKE_BINARY_DIR}/generated/plug_ins/${table})
      file(CONFIGURE OUTPUT ${file} CONTENT
        "// Generated by CMake from the libraries that plug into \"${slot}\": do not edit.\n${includes}\nvoid ${function}(${parameters}) {\n${calls}}\n"
        @ONLY)
      target_sources(${target} PRIVATE ${file})
    endif()
    if(includes_file)
      get_property(headers GLOBAL PROPERTY TALLYRUN_PLUG_IN_HEADERS_${slot})
      set(includes)
      foreach(header ${headers})
        string(APPEND includes "#include \"${header}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/plug_ins/${includes_file} CONTENT
        "// Generated by CMake from the libraries that plug into \"${slot}\": do not edit.\n#pragma once\n\n${includes}"
        @ONLY)
      target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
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

# The layering test: writes each library's folder, floor and links and each
# program's files and links to BUILD/layering.txt at the end of configuring;
# scripts/check-layering.py reads it with the sources, README.md's folder
# map and docs/layers.md's layer table (it keeps both: --write rewrites
# them). The test "ldd" runs
# scripts/check-ldd.sh over the built NO_ENGINE programs.
function(_tallyrun_write_layering)
  get_property(lines GLOBAL PROPERTY TALLYRUN_LAYERING_LINES)
  string(JOIN " " floors ${TALLYRUN_FLOORS})
  string(REPLACE ";" "\n" text "floors ${floors};${lines}")
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/layering.txt CONTENT "${text}\n")
  get_property(programs GLOBAL PROPERTY TALLYRUN_NO_ENGINE_PROGRAMS)
  set(files)
  foreach(p ${programs})
    list(APPEND files $<TARGET_FILE:${p}>)
  endforeach()
  add_test(NAME ldd COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/check-ldd.sh ${files})
endfunction()
function(tallyrun_enable_layering_check)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _tallyrun_write_layering)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME layering
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layering.py
            ${PROJECT_BINARY_DIR}/layering.txt ${TALLYRUN_SOURCE_ROOT} ${PROJECT_SOURCE_DIR}/README.md)
  add_test(NAME layering_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/check_layering_test.py)
  # The folder-level include map: no include into a higher floor, loops
  # inside a floor stay few, and no more top folders come to span floors.
  add_test(NAME include_map
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/include-map.py
            ${PROJECT_BINARY_DIR}/layering.txt ${TALLYRUN_SOURCE_ROOT} --max-up 0 --max-back 10 --max-spanning 0)
  add_test(NAME include_map_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/include_map_test.py)
endfunction()

# One owner per concept: the test "definitions" fails when a type name is
# defined twice in one namespace under src/, or an interface name in two
# namespaces (scripts/check-definitions.py; the duplicates that are meant
# are listed with their reasons in scripts/definitions-allowed.txt). The
# test "definitions_script" runs the script on the fixtures in
# tests/data/definitions/.
function(tallyrun_enable_definitions_check)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME definitions
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-definitions.py
            ${TALLYRUN_SOURCE_ROOT} ${PROJECT_SOURCE_DIR}/scripts/definitions-allowed.txt)
  add_test(NAME definitions_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/check_definitions_test.py)
endfunction()

# One error model: the test "error_boundaries" fails on `catch (...)` or a
# print to standard error in library code under src/ outside the files listed
# with their reasons in scripts/error-boundaries-allowed.txt
# (scripts/check-error-boundaries.py).
function(tallyrun_enable_error_boundaries_check)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME error_boundaries
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-error-boundaries.py
            ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/scripts/error-boundaries-allowed.txt)
endfunction()

# Size and shape under src/, each with an allow-list that only shrinks (an
# entry that no longer matches fails too): "function_length" fails on a
# function body over 120 lines (scripts/function-length-allowed.txt),
# "instances" on a new caller of a static ::Instance() accessor or a static
# std::function (scripts/instance-allowed.txt), "statics" on mutable static
# state outside the runtime (scripts/statics-allowed.txt), "json_headers" on a
# header that includes the whole JSON library (scripts/json-headers-allowed.txt),
# "modules" on an event module out of the common layout, one that includes
# the framework's controller or binding, or its type id written outside its
# folder (scripts/modules-allowed.txt).
# Each "*_script"
# test runs its script on the fixtures in tests/data/.
function(_tallyrun_add_shape_check name script allowed)
  add_test(NAME ${name}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/${script}
            ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/scripts/${allowed})
  add_test(NAME ${name}_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/check_${name}_test.py)
endfunction()
function(tallyrun_enable_shape_checks)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  _tallyrun_add_shape_check(function_length check-function-length.py function-length-allowed.txt)
  _tallyrun_add_shape_check(instances check-instances.py instance-allowed.txt)
  _tallyrun_add_shape_check(statics check-statics.py statics-allowed.txt)
  _tallyrun_add_shape_check(json_headers check-json-headers.py json-headers-allowed.txt)
  _tallyrun_add_shape_check(modules check-modules.py modules-allowed.txt)
  # The layout check of the screens runs in the app tests over the trees the
  # game writes (ScreenLayout); its script is tested here on small trees.
  add_test(NAME screens_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/check_screens_test.py)
  # The compile-time check needs a finished build (make compile-times); its
  # script is tested here on a recorded log.
  add_test(NAME compile_times_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/check_compile_times_test.py)
  # So is the build-cost report CI prints after the Release build.
  add_test(NAME build_cost_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/build_cost_test.py)
  # The save series plays the game for minutes (a maintainer runs it); its
  # reading of what a restart shows is tested here on small trees.
  add_test(NAME save_series_script
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/save_series_test.py)
endfunction()

# A tree configured without tests still runs the source checks (layering,
# definitions, error boundaries, the include map's loops, the event modules' shape and the headers that
# pull in the whole JSON library) as part of its
# build, again only when a source, a script or an allow-list changed.
function(tallyrun_enable_build_checks)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _tallyrun_write_layering)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TALLYRUN_SOURCE_ROOT}/*.h ${TALLYRUN_SOURCE_ROOT}/*.cpp
       ${TALLYRUN_SOURCE_ROOT}/*.md)
  file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/*.py ${PROJECT_SOURCE_DIR}/scripts/*.txt)
  set(stamp ${PROJECT_BINARY_DIR}/source-checks.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layering.py
            ${PROJECT_BINARY_DIR}/layering.txt ${TALLYRUN_SOURCE_ROOT} ${PROJECT_SOURCE_DIR}/README.md
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-definitions.py
            ${TALLYRUN_SOURCE_ROOT} ${PROJECT_SOURCE_DIR}/scripts/definitions-allowed.txt
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-error-boundaries.py
            ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/scripts/error-boundaries-allowed.txt
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/include-map.py
            ${PROJECT_BINARY_DIR}/layering.txt ${TALLYRUN_SOURCE_ROOT} --max-up 0 --max-back 10 --max-spanning 0
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-json-headers.py
            ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/scripts/json-headers-allowed.txt
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-modules.py
            ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/scripts/modules-allowed.txt
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${scripts} ${PROJECT_BINARY_DIR}/layering.txt ${PROJECT_SOURCE_DIR}/README.md
    COMMENT "Checking the sources' layering, definitions, error boundaries, JSON headers and event modules"
    VERBATIM)
  add_custom_target(tallyrun_source_checks ALL DEPENDS ${stamp})
endfunction()

