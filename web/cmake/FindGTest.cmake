include(${CMAKE_CURRENT_LIST_DIR}/stand_in.cmake)
zorvikon_web_stand_in(GTest GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main)
