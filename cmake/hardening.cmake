# hardening.cmake - the hardening flags that Debian builds its packages with
# (dpkg-buildflags with hardening=+all on amd64): a stack protector, checked
# string and memory functions, format strings checked, and relocations made
# read-only once the program is loaded (-z relro -z now). Debian's compilers
# make position-independent executables by default, so -fPIE is left to
# them.
#
# On by default; off for the sanitizer and fuzzing builds, whose runtimes
# take over the same functions, and for the WebAssembly build, which has no
# such loader. The cost measured on the benchmarks is in bench/README.md.
option(ORVANE_HARDENING "Build with Debian's hardening flags" ON)

if(ORVANE_HARDENING AND NOT ORVANE_SANITIZE AND NOT ORVANE_FUZZ AND NOT EMSCRIPTEN)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Checked functions need the optimiser; a Debug build would only warn.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
