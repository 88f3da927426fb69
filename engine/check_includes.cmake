# The engine knows nothing of the game: fails on any engine file that includes game/ or scenes/.
# Run at configure time and as a test (cmake -DENGINE_DIR=... -P check_includes.cmake).
if(NOT ENGINE_DIR)
  set(ENGINE_DIR ${CMAKE_CURRENT_LIST_DIR})
endif()
file(GLOB_RECURSE engine_files ${ENGINE_DIR}/*.h ${ENGINE_DIR}/*.cpp)
foreach(f ${engine_files})
  file(STRINGS ${f} bad REGEX "^[ 	]*#[ 	]*include[ 	]*[<\"](\\.\\.?/)*(game|scenes)/")
  if(bad)
    message(FATAL_ERROR "${f} includes game code: ${bad}")
  endif()
endforeach()
