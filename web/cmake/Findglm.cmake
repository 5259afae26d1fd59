# glm is headers only: the browser build compiles Debian's headers, seen through a folder
# that holds nothing else (the rest of /usr/include is the desktop's C library).
include(${CMAKE_CURRENT_LIST_DIR}/header_only.cmake)
zorvikon_web_headers(glm glm::glm glm/glm.hpp glm)
