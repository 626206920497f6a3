# The two kinds of target a folder makes, each from every source in the folder.

# add_folder_library(NAME [USES library...] [EXCLUDE file...])
# The folder's static library; USES are the libraries its headers and sources use, which
# are also the folders it may include (tests/layout reads them from here).
function(add_folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCLUDE")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(excluded IN LISTS arg_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# add_folder_tests(NAME [USES library...] [DISCOVERY option...])
# The folder's GoogleTest executable, each test of it one CTest test; DISCOVERY options go
# to gtest_discover_tests.
function(add_folder_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;DISCOVERY")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    gtest_discover_tests(${name} ${arg_DISCOVERY})
endfunction()
