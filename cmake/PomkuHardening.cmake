# The hardening Debian builds its packages with (dpkg-buildflags): fortified C library calls
# where the code is optimised, a strong stack protector, position independent executables and
# a read-only relocation table bound at start. Left out of the sanitizer build, whose run-time
# replaces the checks and which is never packaged.
option(POMKU_HARDENING "Build with Debian's hardening flags" ON)

if(POMKU_HARDENING AND NOT POMKU_SANITIZE)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
