# What every target of the tree is built with, applied per target (no
# global flags): kalvex_target_settings() gives a target the one include
# folder, the warnings, exact floating point, and the hardening, or the
# sanitizers and fuzzing instrumentation where those are asked for;
# kalvex_add_test_executable() builds a test executable so and registers
# its tests with CTest.
#
# Every formula must give the same texts in every build type, so floating
# point contraction and fast-math style rewrites are off everywhere.
function(kalvex_target_settings target)
  # Every project include names its folder from the tree's root.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
    -ffp-contract=off -fno-fast-math)
  if(NOT EMSCRIPTEN)
    # Position-independent code (the libraries that go into the Python
    # module) as fast as the programs': nothing replaces the project's
    # functions at load time, so calls among them may be inlined.
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
  if(KALVEX_SANITIZE)
    # -UNDEBUG: the assertions stay on whatever the build type, for the
    # sanitizer and fuzz runs are where they are meant to fire.
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -UNDEBUG)
    # g++ follows values poorly through the sanitizers' checks: code that
    # warns of nothing in the ordinary build (libstdc++'s std::regex, which
    # a test uses) draws -Wmaybe-uninitialized here. The ordinary build
    # keeps that warning for every file.
    target_compile_options(${target} PRIVATE
      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    target_compile_definitions(${target} PRIVATE KALVEX_CHECKED_BUILD=1)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(NOT EMSCRIPTEN)
    # Debian's hardening: checked string and memory functions (they need the
    # optimiser), a stack protector, and relocations made read-only at start.
    # (WebAssembly keeps return addresses out of the program's memory and
    # has no relocations to protect; emscripten's C library offers neither
    # a stack protector nor checked functions.)
    target_compile_options(${target} PRIVATE
      -fstack-protector-strong
      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now)
  endif()
  if(KALVEX_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# A test executable with the project's settings and the tests' main, each
# test registered with CTest. A death test (a suite named ...DeathTest)
# stops at once in its child process, so it gets 30 seconds instead of 120:
# one that hangs instead (a window waiting for input that never comes)
# fails soon.
function(kalvex_add_test_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  kalvex_target_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kalvex_test_main)
  # The sanitizers' checks make the heaviest tests (building circuits with
  # standard parts) several times slower.
  set(timeout 120)
  if(KALVEX_SANITIZE)
    set(timeout 600)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "-*DeathTest.*"
    PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "*DeathTest.*"
    PROPERTIES TIMEOUT 30 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
