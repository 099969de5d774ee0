# Generates <build>/resources/csvFiles/<table>.csv from resources/texts/<table>/*.tsv.
#
# It takes a few milliseconds, so it runs with every build: that notices new and deleted sources without reconfiguring,
# and nothing is compiled or linked again because of it.

add_executable(text-tables tools/text-tables/main.cpp)
add_custom_target(texts ALL
    COMMAND text-tables ${PROJECT_SOURCE_DIR}/resources/texts ${PROJECT_BINARY_DIR}/resources/csvFiles
    COMMENT "Generating the text tables"
    VERBATIM)
