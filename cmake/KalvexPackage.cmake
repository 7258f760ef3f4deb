# The Debian packages, made by CPack from the install rules:
#   cmake --build build && (cd build && cpack)
# or scripts/package.sh, which does that and can try them out: kalvex (the
# programs, install component kalvex) and, where the Python module is built,
# python3-kalvex (component python). Their dependencies come from the shared
# libraries the programs link (dpkg-shlibdeps, from dpkg-dev), plus what
# they need at run time only.
set(KALVEX_PACKAGE_MAINTAINER "The Kalvex developers <kalvex@users.noreply.github.com>"
  CACHE STRING "Maintainer field of the Debian package: Name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvex)
set(CPACK_PACKAGE_VENDOR "The Kalvex developers")
set(CPACK_PACKAGE_CONTACT "${KALVEX_PACKAGE_MAINTAINER}")
# One package per install component; each description's first line is its
# summary. CPackDeb puts CPACK_PACKAGE_DESCRIPTION_SUMMARY before every
# description unless it is CPack's own default, so it stays that.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kalvex)
set(CPACK_DEBIAN_PACKAGE_SOURCE kalvex)
set(CPACK_DEBIAN_KALVEX_PACKAGE_NAME kalvex)
set(CPACK_DEBIAN_KALVEX_DESCRIPTION
  "electronics calculator for coils, capacitors and filters
Kalvex sizes coils, capacitors, resistors and simple filter sections. A tree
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
  set(CPACK_DEBIAN_KALVEX_PACKAGE_DEPENDS fonts-liberation)
endif()

if(TARGET kalvex_python)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-kalvex)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for one Python version, as Debian's python3-*
  # packages are; numpy is what it hands its arrays in.
  math(EXPR next_minor "${KALVEX_PYTHON_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${KALVEX_PYTHON_VERSION_MAJOR}.${KALVEX_PYTHON_VERSION_MINOR}~), python3 (<< ${KALVEX_PYTHON_VERSION_MAJOR}.${next_minor}), python3-numpy")
  # Byte-compiled on installation and cleaned on removal, as Debian's
  # Python packages are (the scripts dh_python3 would add).
  set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/python/debian/postinst ${PROJECT_SOURCE_DIR}/python/debian/prerm)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
    "Python module of the Kalvex electronics calculator
The module kalvex runs Kalvex's 57 forms for coils, capacitors, resistors,
filters and bands from Python, on the same core as the program and
kalvex-calc: the very texts a form shows, the values behind them, whole
numpy arrays of rows at once, the response curves of the filter and band
forms and the standard values of their parts.")
endif()

include(CPack)
