# The project's compile policy: every target of ours links corvina_policy PRIVATE.
option(CORVINA_WERROR "Treat warnings as errors" OFF)
option(CORVINA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(corvina_policy INTERFACE)
target_compile_options(corvina_policy INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(corvina_policy INTERFACE
  QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(CORVINA_WERROR)
  target_compile_options(corvina_policy INTERFACE -Werror)
endif()

option(CORVINA_FUZZ "Build the libFuzzer targets (clang): every object gets coverage instrumentation and UndefinedBehaviorSanitizer" OFF)

# Sanitizers apply to every object and link of the build, third-party-free code included.
if(CORVINA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CORVINA_FUZZ needs clang (the fuzz presets choose it)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=undefined)
endif()
if(CORVINA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()
