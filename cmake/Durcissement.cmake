# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening that Debian builds its packages with (dpkg-buildflags, hardening=+all): stack
# protector, stack clash protection, control-flow protection on x86, checked string and memory
# functions, a read-only relocation table resolved at start-up. Position-independent executables
# are the compilers' default on Debian.
#
# The checked functions need optimisation, so only the optimised configurations have them; the
# sanitized build goes without, since the sanitizers check the same calls and better.
add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
                    -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
  add_compile_options(-fcf-protection)
endif()
if(NOT NOLVARA_SANITIZE)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
