# What the build, the art generators and the tests take from the system. Each one is checked
# when CMake configures, and a missing one stops the configure step with the Debian package that
# provides it. tools/install-deps.sh installs them all.

function(mahjong_missing what package)
  message(FATAL_ERROR "${what} is missing: install Debian's package ${package} "
                      "(tools/install-deps.sh installs every package the build needs).")
endfunction()

# mahjong_require_program(VAR NAME PACKAGE [find_program options]): the program's path in VAR.
function(mahjong_require_program var name package)
  find_program(${var} NAMES ${name} ${ARGN} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    mahjong_missing("The program ${name}" ${package})
  endif()
endfunction()

# mahjong_require_file(VAR PATH PACKAGE): an exact file (a font, a driver) in VAR.
function(mahjong_require_file var path package)
  get_filename_component(dir ${path} DIRECTORY)
  get_filename_component(name ${path} NAME)
  find_file(${var} ${name} PATHS ${dir} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    mahjong_missing("The file ${path}" ${package})
  endif()
endfunction()

# mahjong_require_header_dir(VAR HEADER PACKAGE [find_path options]): the folder holding HEADER.
function(mahjong_require_header_dir var header package)
  find_path(${var} ${header} ${ARGN} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    mahjong_missing("The header ${header}" ${package})
  endif()
endfunction()

# mahjong_require_library(VAR NAME PACKAGE): the library's path in VAR.
function(mahjong_require_library var name package)
  find_library(${var} NAMES ${name})
  if(NOT ${var})
    mahjong_missing("The library ${name}" ${package})
  endif()
endfunction()

# mahjong_require_package(NAME PACKAGE [find_package arguments]): a macro, so the package's
# variables reach the caller.
macro(mahjong_require_package mahjong_name mahjong_package)
  find_package(${mahjong_name} ${ARGN} QUIET)
  if(NOT ${mahjong_name}_FOUND)
    mahjong_missing("The CMake package ${mahjong_name}" ${mahjong_package})
  endif()
endmacro()

# mahjong_require_modules(PREFIX MODULE PACKAGE [MODULE PACKAGE ...]): pkg-config modules as
# the imported target PkgConfig::PREFIX.
macro(mahjong_require_modules mahjong_prefix)
  mahjong_require_package(PkgConfig pkg-config)
  set(mahjong_pairs ${ARGN})
  set(mahjong_modules)
  while(mahjong_pairs)
    list(POP_FRONT mahjong_pairs mahjong_module mahjong_module_package)
    pkg_check_modules(MAHJONG_PC_${mahjong_module} QUIET ${mahjong_module})
    if(NOT MAHJONG_PC_${mahjong_module}_FOUND)
      mahjong_missing("The pkg-config module ${mahjong_module}" ${mahjong_module_package})
    endif()
    list(APPEND mahjong_modules ${mahjong_module})
  endwhile()
  pkg_check_modules(${mahjong_prefix} REQUIRED IMPORTED_TARGET ${mahjong_modules})
endmacro()
