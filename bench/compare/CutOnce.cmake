# Adds tomal97_cut_once, the tool scripts/compare-cut.sh runs, to a build of
# any version of the sources. The benchmarks include it; the script also
# gives it as CMAKE_PROJECT_INCLUDE, read at the top project() before the
# libraries are defined, so that a version without it gets the tool once
# they are.
function(tomal97_add_cut_once)
  if(TARGET tomal97_cut_once)
    return()
  endif()
  file(GLOB generators ${CMAKE_SOURCE_DIR}/bench/LogGenerators/*.cpp)
  add_executable(tomal97_cut_once ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CutOnce.cpp ${generators})
  target_include_directories(tomal97_cut_once PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(tomal97_cut_once PRIVATE tomal97_core)
  set_target_properties(tomal97_cut_once PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

if(TARGET tomal97_core)
  tomal97_add_cut_once()
else()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tomal97_add_cut_once)
endif()
