# The Debian package, made by CPack from the install rules:
#   cmake --build build && (cd build && cpack)
# or scripts/package.sh, which does that and can try the package out.
# Its dependencies come from the shared libraries the programs link
# (dpkg-shlibdeps, from dpkg-dev), plus what they need at run time only.
set(KALVEX_PACKAGE_MAINTAINER "The Kalvex developers <kalvex@users.noreply.github.com>"
  CACHE STRING "Maintainer field of the Debian package: Name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvex)
set(CPACK_PACKAGE_VENDOR "The Kalvex developers")
set(CPACK_PACKAGE_CONTACT "${KALVEX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electronics calculator for coils, capacitors and filters")
set(CPACK_PACKAGE_DESCRIPTION
  "Kalvex sizes coils, capacitors, resistors and simple filter sections. A tree
of topics opens one of 57 small forms: type the known values, press
Calculate, and read the results with up to 15 significant digits. The forms
cover coils, capacitors, resistors, L-C, R-C and L-R highpasses and
lowpasses, L-C doublefilters, and L-C and R-C bandfilters and bandpasses.
.
The command kalvex-calc runs the very same forms from a terminal, one
calculation at a time or a whole CSV file, for scripts and spreadsheets.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/kalvex/kalvex")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KALVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET kalvex)
  # The dialogs are laid out for the metrics of Liberation Sans.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
endif()

include(CPack)
