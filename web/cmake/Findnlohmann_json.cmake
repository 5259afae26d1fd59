include(${CMAKE_CURRENT_LIST_DIR}/header_only.cmake)
zorvikon_web_headers(nlohmann_json nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
