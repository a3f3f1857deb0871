# The project's compile policy: every target of ours links corvina_policy PRIVATE.
option(CORVINA_WERROR "Treat warnings as errors" OFF)
option(CORVINA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CORVINA_SANITIZE_THREAD "Build with ThreadSanitizer (clang)" OFF)
if(CORVINA_SANITIZE AND CORVINA_SANITIZE_THREAD)
  message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
endif()

add_library(corvina_policy INTERFACE)
target_compile_options(corvina_policy INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(corvina_policy INTERFACE
  QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(CORVINA_WERROR)
  target_compile_options(corvina_policy INTERFACE -Werror)
endif()

# Sanitizers apply to every object and link of the build, third-party-free code included.
if(CORVINA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CORVINA_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()
