include(${CMAKE_CURRENT_LIST_DIR}/stand_in.cmake)
zorvikon_web_stand_in(OpenSSL OpenSSL::Crypto OpenSSL::SSL)
