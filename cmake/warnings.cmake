# Warning set shared by every target of the project.
add_library(zorvikon_warnings INTERFACE)
target_compile_options(zorvikon_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
if(ZORVIKON_WERROR)
  target_compile_options(zorvikon_warnings INTERFACE -Werror)
endif()

# Adds a library target for one folder of the project with the shared warnings.
function(zorvikon_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE zorvikon_warnings)
endfunction()
