# The host's window in a real browser: each *.test.mjs here is one ctest test, run by node
# against its own `qxrvch serve`. Where chromium or playwright-core is missing the test is
# skipped (status 77) with a note; scripts/setup.sh installs both.
find_program(QX_NODE node)
if(NOT QX_NODE)
  message(STATUS "node not found: the browser tests are left out")
  return()
endif()

set(qx_browser_dir ${CMAKE_CURRENT_SOURCE_DIR}/screen/browser)
file(GLOB qx_browser_tests CONFIGURE_DEPENDS ${qx_browser_dir}/*.test.mjs)
foreach(file ${qx_browser_tests})
  get_filename_component(stem ${file} NAME_WE)
  add_test(NAME screen.browser.${stem}
    COMMAND ${QX_NODE} --test-reporter=spec ${file})
  set_tests_properties(screen.browser.${stem} PROPERTIES
    SKIP_RETURN_CODE 77
    TIMEOUT 300
    PROCESSORS 2
    LABELS browser
    ENVIRONMENT "QXRVCH=$<TARGET_FILE:qxrvch>;QX_SOURCE_DIR=${PROJECT_SOURCE_DIR};QX_BINARY_DIR=${PROJECT_BINARY_DIR};QX_SHOTS_DIR=${PROJECT_BINARY_DIR}/screen-shots")
endforeach()
