# Resource packages built from readable sources at build time, so that no
# binary package is committed.
#
# tallyrun_add_resource_package(TARGET SOURCE_DIR dir OUTPUT file.cvr [GZIP] [DEPENDS file...])
# Packs every file under SOURCE_DIR (with its content listing) into OUTPUT
# with tallyrun-cvr. TARGET is part of ALL; the package is rebuilt when a
# source file or the tool changes, and when files are added or removed.
# DEPENDS lists the files of a SOURCE_DIR that the build itself writes; such
# a folder is not listed when CMake runs and need not exist yet.
function(tallyrun_add_resource_package target)
  cmake_parse_arguments(ARG "GZIP" "SOURCE_DIR;OUTPUT" "DEPENDS" ${ARGN})
  if(NOT ARG_SOURCE_DIR OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "tallyrun_add_resource_package(${target}) needs SOURCE_DIR and OUTPUT")
  endif()
  if(NOT ARG_DEPENDS AND NOT IS_DIRECTORY ${ARG_SOURCE_DIR})
    message(FATAL_ERROR "tallyrun_add_resource_package(${target}): ${ARG_SOURCE_DIR} is not a folder")
  endif()
  set(inputs)
  if(NOT ARG_DEPENDS)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS LIST_DIRECTORIES false ${ARG_SOURCE_DIR}/*)
  endif()
  set(flags)
  if(ARG_GZIP)
    list(APPEND flags --gzip)
  endif()
  get_filename_component(output_dir ${ARG_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND tallyrun-cvr pack ${ARG_SOURCE_DIR} ${ARG_OUTPUT} ${flags}
    DEPENDS tallyrun-cvr ${inputs} ${ARG_DEPENDS}
    COMMENT "Packing ${ARG_SOURCE_DIR} into ${ARG_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
endfunction()
