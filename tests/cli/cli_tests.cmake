# The qxrvch command run as a person would, on the example documents.
set(qx_cli $<TARGET_FILE:qxrvch>)
set(qx_examples ${PROJECT_SOURCE_DIR}/examples)
set(qx_cli_dir ${CMAKE_CURRENT_BINARY_DIR}/cli)
file(MAKE_DIRECTORY ${qx_cli_dir})

add_test(NAME cli.check.sample COMMAND ${qx_cli} check ${qx_examples}/sample.json)
set_tests_properties(cli.check.sample PROPERTIES
  PASS_REGULAR_EXPRESSION "^ok: [^\n]*sample.json: 4 sheets, 7 fields, 5 other shapes, [0-9]+ macro modules\n$")

add_test(NAME cli.check.broken COMMAND ${qx_cli} check ${qx_examples}/broken.json)
set_tests_properties(cli.check.broken PROPERTIES WILL_FAIL TRUE)
add_test(NAME cli.check.broken.says-where
  COMMAND sh -c "\"$0\" check \"$1\" 2>&1; test $? -eq 1" ${qx_cli} ${qx_examples}/broken.json)
set_tests_properties(cli.check.broken.says-where PROPERTIES
  PASS_REGULAR_EXPRESSION "broken.json: [$]\\.sheets\\[3\\]\\.name: the sheet name \"说明\" is already used at [$]\\.sheets\\[0\\]\\.name")

add_test(NAME cli.check.usage COMMAND sh -c "\"$0\" check 2>/dev/null; test $? -eq 2" ${qx_cli})
add_test(NAME cli.check.missing-file
  COMMAND sh -c "\"$0\" check \"$1\" 2>&1; test $? -eq 1" ${qx_cli} ${qx_cli_dir}/no-such-file.json)
set_tests_properties(cli.check.missing-file PROPERTIES PASS_REGULAR_EXPRESSION "no-such-file.json: No such file")

# passwd reads the password from standard input and never shows it.
add_test(NAME cli.passwd.adds
  COMMAND sh -c "rm -f \"$1\"; printf 'qwertyu\\n' | \"$0\" passwd --settings \"$1\" 2>&1 && stat -c %a \"$1\""
          ${qx_cli} ${qx_cli_dir}/passwd-settings.json)
set_tests_properties(cli.passwd.adds PROPERTIES
  PASS_REGULAR_EXPRESSION "administrator password added in [^\n]*passwd-settings.json \\(1 accepted\\)\n600\n$"
  FAIL_REGULAR_EXPRESSION "qwertyu")
add_test(NAME cli.passwd.refuses-empty
  COMMAND sh -c "rm -f \"$1\"; printf '\\n' | \"$0\" passwd --settings \"$1\" 2>&1; test $? -eq 1"
          ${qx_cli} ${qx_cli_dir}/empty-settings.json)
set_tests_properties(cli.passwd.refuses-empty PROPERTIES
  PASS_REGULAR_EXPRESSION "an empty password is not accepted; nothing was changed")
add_test(NAME cli.passwd.usage COMMAND sh -c "\"$0\" passwd --bogus 2>/dev/null </dev/null; test $? -eq 2" ${qx_cli})

# A scripted run that locks, fills, prints and unlocks leaves a PDF with the field text in place.
add_test(NAME cli.run.prints-voucher
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cli/print_run.sh ${qx_cli} ${qx_examples})
set_tests_properties(cli.run.prints-voucher PROPERTIES
  PASS_REGULAR_EXPRESSION "the payer's name lies where its field lies")

# Code nested more deeply than the host's editor takes is a compile error that check reports.
add_test(NAME cli.check.nesting-too-deep
  COMMAND sh -c "\"$0\" check \"$1\" 2>&1; test $? -eq 1" ${qx_cli} ${CMAKE_CURRENT_SOURCE_DIR}/cli/nested-too-deep.json)
set_tests_properties(cli.check.nesting-too-deep PROPERTIES
  PASS_REGULAR_EXPRESSION "nested-too-deep.json: compile error: Module Nested, line 130: Too many nested blocks")

# Writes cut short by a full disk fail with status 1 and keep what the files held before.
add_test(NAME cli.limited-writes
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cli/limited_writes.sh ${qx_cli} ${qx_examples})
set_tests_properties(cli.limited-writes PROPERTIES PASS_REGULAR_EXPRESSION "every cut-short write failed cleanly")

# serve: a wrong command line is status 2, a faulty document is reported before anything listens.
add_test(NAME cli.serve.usage
  COMMAND sh -c "\"$0\" serve 2>/dev/null; a=$?; \"$0\" serve --new-template \"$1\" 2>/dev/null; b=$?; \"$0\" serve --port 70000 --new-template 2>/dev/null; c=$?; test $a$b$c = 222"
          ${qx_cli} ${qx_examples}/voucher.json)
add_test(NAME cli.serve.faulty-document
  COMMAND sh -c "\"$0\" serve --no-browser --settings \"$2\" \"$1\" 2>&1; test $? -eq 1" ${qx_cli} ${qx_examples}/broken.json
          ${qx_cli_dir}/serve-settings.json)
set_tests_properties(cli.serve.faulty-document PROPERTIES
  PASS_REGULAR_EXPRESSION "broken.json: [$]\\.sheets\\[3\\]\\.name"
  FAIL_REGULAR_EXPRESSION "QXRVCH serving at")
add_test(NAME cli.serve.opens-browser
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cli/serve_opens_browser.sh ${qx_cli} ${qx_examples})
set_tests_properties(cli.serve.opens-browser PROPERTIES PASS_REGULAR_EXPRESSION "the address line went to xdg-open")
