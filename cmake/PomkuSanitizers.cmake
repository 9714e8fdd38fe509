# POMKU_SANITIZE: every target built with AddressSanitizer and UndefinedBehaviorSanitizer, so
# the whole test suite runs under them (scripts/test-sanitized). Any finding stops the test
# that hit it; the suppressions in tests/sanitizer/ name system libraries only.
option(POMKU_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(POMKU_SANITIZE)
  set(POMKU_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${POMKU_SANITIZER_FLAGS})
  add_link_options(${POMKU_SANITIZER_FLAGS})
endif()
