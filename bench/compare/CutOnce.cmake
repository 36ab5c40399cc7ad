# Adds tomal97_cut_once to a build of any version of the sources: given as
# CMAKE_PROJECT_INCLUDE by scripts/compare-cut.sh, it is read at the top
# project() and adds the tool once the libraries are defined.
set(TOMAL97_CUT_ONCE_DIR ${CMAKE_CURRENT_LIST_DIR})
function(tomal97_add_cut_once)
  file(GLOB generators ${CMAKE_SOURCE_DIR}/bench/LogGenerators/*.cpp)
  add_executable(tomal97_cut_once ${TOMAL97_CUT_ONCE_DIR}/CutOnce.cpp ${generators})
  target_include_directories(tomal97_cut_once PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(tomal97_cut_once PRIVATE tomal97_core)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tomal97_add_cut_once)
