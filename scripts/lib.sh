# Shared by the scripts in this folder; source it, do not run it.

# The Debian packages every build needs.
KALVEX_PACKAGES=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev fonts-liberation
                 libgtest-dev libgmock-dev libbenchmark-dev
                 libdouble-conversion-dev libfmt-dev      # the number benchmark's peers
                 desktop-file-utils appstream groff-base dpkg-dev  # validators of the data/ files
                 xvfb libx11-dev                          # the start-up benchmark's X server and probe
                 ngspice                                  # the circuit simulator the response curves are checked with
                 openbox xdotool x11-utils                # the desktop tests' window manager and input
                 clang-format-14                          # the check that the tree keeps its layout
                 python3-dev python3-pybind11 python3-numpy  # the Python module, its build,
                 python3-setuptools python3-wheel python3-venv  # its installation with pip,
                 python3-pytest python3-matplotlib)       # its tests and its picture

# Installs those of KALVEX_PACKAGES and of the given packages that are not
# installed yet (with sudo unless root); does nothing when all are there.
install_missing() {
    local missing=() package
    for package in "${KALVEX_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # Waits for another apt-get that holds the package lock, rather than failing.
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}
