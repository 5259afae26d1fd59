# Warning set shared by every target of the project.
add_library(zorvikon_warnings INTERFACE)
target_compile_options(zorvikon_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
if(ZORVIKON_WERROR)
  target_compile_options(zorvikon_warnings INTERFACE -Werror)
endif()

# Adds a library target for one folder of the project with the shared warnings. Headers are
# included by their path from the top of the tree ("engine/engine.h"), also once installed.
# Every such library is installed and exported as Zorvikon::<name> unless it is the game's
# own (see cmake/install.cmake).
function(zorvikon_library name)
  add_library(${name} STATIC ${ARGN})
  add_library(Zorvikon::${name} ALIAS ${name})
  # Installed beside other libraries, so the file carries the framework's name.
  set_target_properties(${name} PROPERTIES OUTPUT_NAME zorvikon_${name})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}> $<INSTALL_INTERFACE:include/zorvikon>)
  target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:zorvikon_warnings>)
  set_property(GLOBAL APPEND PROPERTY ZORVIKON_LIBRARIES ${name})
endfunction()
