# Runs the tests of BINARY that FILTER names with a temporary folder and a runtime folder of their
# own, both empty at the start, and fails when the tests fail or leave anything in either.
set(tmp ${WORK}/tmp)
set(run ${WORK}/run)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tmp} ${run})
file(CHMOD ${run} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${tmp} XDG_RUNTIME_DIR=${run}
                        QT_QPA_PLATFORM=offscreen ${BINARY} --gtest_filter=${FILTER}
                RESULT_VARIABLE result)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${tmp}/* ${run}/*)
file(REMOVE_RECURSE ${WORK})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the tests failed: ${result}")
endif()
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()
