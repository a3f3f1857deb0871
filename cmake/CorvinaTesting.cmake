include(GoogleTest)

# corvina_add_test(<name> KIND core|gui|widgets [THREADED] SOURCES ... LIBS ...)
# One test executable per library; KIND picks the application object the test main creates.
# THREADED labels the tests "threaded": the ThreadSanitizer build runs these.
function(corvina_add_test name)
  cmake_parse_arguments(ARG "THREADED" "KIND" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_KIND)
    set(ARG_KIND core)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvina_test_main_${ARG_KIND} ${ARG_LIBS} corvina_policy)
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_THREADED)
    list(APPEND properties LABELS threaded)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
