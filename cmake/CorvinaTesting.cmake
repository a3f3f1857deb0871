include(GoogleTest)

# Leaks that lie wholly inside system libraries (libdbus, fontconfig) under a real X server.
set(CORVINA_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
# Races that lie wholly inside uninstrumented system libraries (Qt, GLib, fontconfig, HarfBuzz, the C library).
set(CORVINA_TSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/sanitizers/tsan-suppressions.txt")
set(CORVINA_XVFB_RUNNER "${CMAKE_SOURCE_DIR}/tests/support/run-under-xvfb")

# The test executables labelled "threaded", which the ThreadSanitizer preset builds.
add_custom_target(corvina_threaded_tests)

# corvina_add_test(<name> KIND core|gui|widgets [XVFB] [THREADED] SOURCES ... LIBS ...)
# One test executable per library; KIND picks the application object the test main creates.
# Every test runs on the offscreen platform; with XVFB the whole executable runs once more, as
# the test <name>.xvfb, under a private Xvfb server with the xcb platform, as on a desktop.
# THREADED labels the tests "threaded": the ThreadSanitizer build runs these.
function(corvina_add_test name)
  cmake_parse_arguments(ARG "XVFB;THREADED" "KIND" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_KIND)
    set(ARG_KIND core)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvina_test_main_${ARG_KIND} ${ARG_LIBS} corvina_policy)
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_THREADED)
    list(APPEND properties LABELS threaded)
    if(CORVINA_SANITIZE_THREAD)
      list(APPEND properties ENVIRONMENT_MODIFICATION
        "TSAN_OPTIONS=set:suppressions=${CORVINA_TSAN_SUPPRESSIONS}:second_deadlock_stack=1")
    endif()
    add_dependencies(corvina_threaded_tests ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  if(ARG_XVFB)
    add_test(NAME ${name}.xvfb COMMAND "${CORVINA_XVFB_RUNNER}" $<TARGET_FILE:${name}>)
    set_tests_properties(${name}.xvfb PROPERTIES
      LABELS xvfb
      ENVIRONMENT "LSAN_OPTIONS=suppressions=${CORVINA_LSAN_SUPPRESSIONS}:print_suppressions=0")
  endif()
endfunction()
