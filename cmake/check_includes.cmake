# Keeps a layer from reaching up: fails on any file under CHECK_DIR that includes one of the
# folders in CHECK_FORBIDDEN (a list). Run at configure time and as a test:
#   cmake -DCHECK_DIR=... -DCHECK_FORBIDDEN="game;scenes" -P check_includes.cmake
list(JOIN CHECK_FORBIDDEN "|" forbidden)
file(GLOB_RECURSE checked_files ${CHECK_DIR}/*.h ${CHECK_DIR}/*.cpp)
foreach(f ${checked_files})
  file(STRINGS ${f} bad REGEX "^[ 	]*#[ 	]*include[ 	]*[<\"](\\.\\.?/)*(${forbidden})/")
  if(bad)
    message(FATAL_ERROR "${f} includes code of a layer above it: ${bad}")
  endif()
endforeach()
