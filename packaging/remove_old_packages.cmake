# Run by cpack before it packs: the packages of earlier builds go, so that
# "apt-get install ./build/unario_*.deb" installs the one just made.
file(GLOB old_packages "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}_*.deb")
if(old_packages)
    file(REMOVE ${old_packages})
endif()
