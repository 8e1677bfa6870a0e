# Resource packages built from readable sources at build time, so that no
# binary package is committed.
#
# tallyrun_add_resource_package(TARGET SOURCE_DIR dir OUTPUT file.cvr [GZIP]
#                               [GENERATED file...])
# Packs every file under SOURCE_DIR (with its content listing) into OUTPUT
# with tallyrun-cvr. TARGET is part of ALL; the package is rebuilt when a
# source file or the tool changes, and when files are added or removed.
# With GENERATED, SOURCE_DIR is a build folder whose files are exactly the
# listed outputs of custom commands: they are made first, and the folder
# need not exist at configure time.
function(tallyrun_add_resource_package target)
  cmake_parse_arguments(ARG "GZIP" "SOURCE_DIR;OUTPUT" "GENERATED" ${ARGN})
  if(NOT ARG_SOURCE_DIR OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "tallyrun_add_resource_package(${target}) needs SOURCE_DIR and OUTPUT")
  endif()
  if(ARG_GENERATED)
    set(inputs ${ARG_GENERATED})
  elseif(NOT IS_DIRECTORY ${ARG_SOURCE_DIR})
    message(FATAL_ERROR "tallyrun_add_resource_package(${target}): ${ARG_SOURCE_DIR} is not a folder")
  else()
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
    DEPENDS tallyrun-cvr ${inputs}
    COMMENT "Packing ${ARG_SOURCE_DIR} into ${ARG_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
endfunction()

# The build's copy of the shipped assets (assets/ with the packages built
# from it), which programs read by default; --assets DIR points elsewhere.
set(TALLYRUN_BUILD_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(GLOB_RECURSE _tallyrun_asset_sources CONFIGURE_DEPENDS LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/assets/*)
set(_tallyrun_asset_copies)
foreach(source ${_tallyrun_asset_sources})
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/assets ${source})
  add_custom_command(OUTPUT ${TALLYRUN_BUILD_ASSETS}/${relative}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TALLYRUN_BUILD_ASSETS}/${relative}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND _tallyrun_asset_copies ${TALLYRUN_BUILD_ASSETS}/${relative})
endforeach()
add_custom_target(tallyrun_assets ALL DEPENDS ${_tallyrun_asset_copies})
