# Installs the framework from FRAMEWORK_BUILD into SCRATCH/prefix, checks that its headers
# need nothing that was not installed, builds the example at
# EXAMPLE_SOURCE against it and runs it headless twice over one data folder: ten taps and
# three clicks of its helper a run, and the second run starts from the first one's total.

cmake_minimum_required(VERSION 3.25)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")
run("Installing the framework" ${CMAKE_COMMAND} --install "${FRAMEWORK_BUILD}" --prefix "${SCRATCH}/prefix")
# Every installed header, in one file: an include of a header that was not installed fails.
file(GLOB_RECURSE headers RELATIVE "${SCRATCH}/prefix/include/zorvikon" "${SCRATCH}/prefix/include/zorvikon/*.h")
list(LENGTH headers header_count)
if(header_count LESS 100)
  message(FATAL_ERROR "Only ${header_count} headers were installed")
endif()
set(includes "")
foreach(header IN LISTS headers)
  string(APPEND includes "#include \"${header}\"\n")
endforeach()
file(WRITE "${SCRATCH}/all_headers.cpp" "${includes}")
run("Compiling every installed header" "${COMPILER}" -std=c++20 -fsyntax-only "-I${SCRATCH}/prefix/include/zorvikon"
  "${SCRATCH}/all_headers.cpp")

run("Configuring the example" ${CMAKE_COMMAND} -S "${EXAMPLE_SOURCE}" -B "${SCRATCH}/build" -G "${GENERATOR}"
  "-DCMAKE_PREFIX_PATH=${SCRATCH}/prefix" "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_CXX_FLAGS=${FLAGS}")
run("Building the example" ${CMAKE_COMMAND} --build "${SCRATCH}/build")

foreach(expected IN ITEMS 13 26)
  run("Running the example headless" "${SCRATCH}/build/first_game" --headless --frames 590 --tap-every 60
    --data-dir "${SCRATCH}/data")
  string(STRIP "${output}" output)
  string(REGEX REPLACE "^.*\n" "" line "${output}")
  string(JSON clicks ERROR_VARIABLE bad GET "${line}" clicks)
  string(JSON frames ERROR_VARIABLE bad GET "${line}" frames)
  string(JSON label ERROR_VARIABLE bad GET "${line}" label)
  if(bad)
    message(FATAL_ERROR "The last line is not the summary (${bad}): ${line}")
  endif()
  if(NOT clicks EQUAL expected OR NOT frames EQUAL 590 OR NOT label STREQUAL "Clicks: ${expected}")
    message(FATAL_ERROR "Expected ${expected} clicks after 590 frames, shown as \"Clicks: ${expected}\"; got ${line}")
  endif()
endforeach()
