# `cpack -G DEB` in a build folder makes the Debian package of what `cmake --install` installs: the
# program, its launcher entry, icon, metainfo, manual page, copyright file, changelog and the hub
# adapters' udev rule with the scripts that have udev read it (the stand-ins,
# the demo and the tests install nothing). The library dependencies come from dpkg-shlibdeps; the Qt
# platform plugins are loaded at run time, and the CA certificates are read at run time for every TLS
# connection, so they are named here. scripts/package.sh builds it with the right settings.
# Installing (and so packaging) takes what is built and builds nothing else first: the package holds
# only the program, and the tests and stand-ins need not be built for it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grillora-setup)
set(CPACK_PACKAGE_VENDOR Grillora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Setup utility for the Grillora Wi-Fi thermometer hub")
# Lines of the extended description stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Grillora Setup sets up a Grillora thermometer hub attached by its USB
cable. It logs in to (or creates) a Grillora account, registers the hub,
gives it the home Wi-Fi network, reads its status, changes its settings
and loads new firmware into it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GRILLORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${GRILLORA_DOWNLOAD_SITE}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The scripts that have udev read the hub adapters' rule on installing and forget it on removal.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${GRILLORA_PACKAGE_SCRIPTS}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
