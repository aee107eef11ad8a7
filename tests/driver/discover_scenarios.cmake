# Read by CTest at every run: makes a test of each "== name" line of the scenario files in SCENARIO_FOLDER.

file(GLOB_RECURSE files RELATIVE ${SCENARIO_FOLDER} ${SCENARIO_FOLDER}/*.scenario)
foreach(file IN LISTS files)
    string(REGEX REPLACE "\\.scenario$" "" group ${file})
    file(READ ${SCENARIO_FOLDER}/${file} text)
    # Semicolons and brackets would upset CMake's lists.
    string(REGEX REPLACE "[][;\\]" "_" text "\n${text}")
    string(REGEX MATCHALL "\n== [^\r\n]*" headings "${text}")
    set(number 0)
    foreach(heading IN LISTS headings)
        math(EXPR number "${number} + 1")
        string(SUBSTRING "${heading}" 4 -1 name)
        add_test("${group}: ${name}" ${DRIVER} --case ${number} --scenarios ${SCENARIO_FOLDER}/${file})
    endforeach()
endforeach()
