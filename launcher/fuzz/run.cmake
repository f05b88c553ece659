# Runs one fuzz target for a bounded time (cmake -P, from a test of the main build), starting from its seeds and
# what earlier runs found, and fails on any crash, hang, leak or sanitizer report:
#   -DFUZZER=<target> -DSEEDS=<seed folder> -DDICT=<dictionary> -DWORK=<folder for the corpus and any finding>
#   -DSECONDS=<time>
file(MAKE_DIRECTORY "${WORK}/corpus")
execute_process(COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -max_len=16384 "-dict=${DICT}"
                        "-artifact_prefix=${WORK}/" -print_final_stats=1 "${WORK}/corpus" "${SEEDS}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${result}); the input that shows it is in ${WORK}")
endif()
