#!/usr/bin/env bash
# Makes the .deb of the build folder given in a folder of its own and checks it with lintian:
# no error and no warning that the package does not override with its reason, and its papers
# and manual pages (English, and Japanese where man looks under a Japanese locale) are there.
#   usage: check_package.sh BUILD_FOLDER
set -euo pipefail
build=$1
if ! command -v lintian > /dev/null; then
    echo "lintian is not installed (apt-get install lintian)"
    exit 77
fi
packages=$(mktemp -d)
trap 'rm -rf "$packages"' EXIT
(cd "$build" && cpack -G DEB -B "$packages" > "$packages/cpack.log") || { cat "$packages/cpack.log"; exit 1; }
deb=$(ls "$packages"/unario_*.deb)
contents=$(dpkg-deb --contents "$deb")
for file in usr/share/doc/unario/copyright usr/share/doc/unario/changelog.gz \
    usr/share/man/man1/unario.1.gz usr/share/man/man1/unario-tool.1.gz \
    usr/share/man/ja/man1/unario.1.gz usr/share/man/ja/man1/unario-tool.1.gz; do
    if ! grep -q " \./$file\$" <<< "$contents"; then
        echo "the package lacks /$file" >&2
        exit 1
    fi
done
# (--show-overrides would count the overridden tags as failures.)
lintian --fail-on error,warning --display-info "$deb"
