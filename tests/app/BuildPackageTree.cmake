# Run as `cmake -DSOURCE_DIR=... -DTREE_DIR=... -P BuildPackageTree.cmake`: an optimised build of
# grillora-setup alone in TREE_DIR, as scripts/package.sh makes it, for the package test (the fortified
# functions of Debian's hardening need an optimised build). Built again only where sources changed.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${TREE_DIR} -DCMAKE_BUILD_TYPE=Release
                        -DCMAKE_INSTALL_PREFIX=/usr
                RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring the package tree failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE_DIR} -j ${cores} --target grillora-setup
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "building the package tree failed")
endif()
