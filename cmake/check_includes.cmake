# Keeps a layer from reaching up: fails on any file under the folders CHECK_DIR (a list) that
# includes a folder or a file named in CHECK_FORBIDDEN (a list). Run at configure time and as a
# test:  cmake "-DCHECK_DIR=..." "-DCHECK_FORBIDDEN=game;scenes" -P check_includes.cmake
list(JOIN CHECK_FORBIDDEN "|" forbidden)
set(checked_files)
foreach(dir ${CHECK_DIR})
  file(GLOB_RECURSE found ${dir}/*.h ${dir}/*.cpp)
  list(APPEND checked_files ${found})
endforeach()
foreach(f ${checked_files})
  file(STRINGS ${f} bad REGEX "^[ 	]*#[ 	]*include[ 	]*[<\"](\\.\\.?/)*(${forbidden})[/\">]")
  if(bad)
    message(FATAL_ERROR "${f} includes code of a layer above it: ${bad}")
  endif()
endforeach()
