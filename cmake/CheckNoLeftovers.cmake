# Runs the tests of BINARY that FILTER names with a temporary folder, a runtime folder and a home
# of their own, all empty at the start, and fails when the tests fail or leave anything in the
# first two or in the home's settings (.config, where Qt keeps what its file dialogs were left
# with for every Qt program of the user).
set(tmp ${WORK}/tmp)
set(run ${WORK}/run)
set(home ${WORK}/home)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tmp} ${run} ${home})
file(CHMOD ${run} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME HOME=${home}
                        TMPDIR=${tmp} XDG_RUNTIME_DIR=${run}
                        QT_QPA_PLATFORM=offscreen ${BINARY} --gtest_filter=${FILTER}
                RESULT_VARIABLE result)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${tmp}/* ${run}/* ${home}/.config/*)
file(REMOVE_RECURSE ${WORK})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the tests failed: ${result}")
endif()
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()
