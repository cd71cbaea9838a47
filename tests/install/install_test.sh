#!/usr/bin/env bash
# Installs the build into a scratch prefix as `cmake --install` does for a user or a packager, and
# checks what lands there: install_test.sh BUILD_DIR SOURCE_DIR VERSION PREFIX
# The exact file list, one version everywhere it is written, every option of quorl-stage in its
# manual page, and the desktop's own validators where they are installed. The prefix is left for
# the tests that read it (installed_test).
set -euo pipefail
build=$1
source=$2
version=$3
prefix=$4

fail() {
    echo "install_test: FAIL: $*" >&2
    exit 1
}

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

listed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if ! diff -u "$source/tests/install/installed-files.txt" - <<<"$listed"; then
    fail "the installed files differ from tests/install/installed-files.txt (- expected, + installed)"
fi

# The version is written by hand in the package's changelog, the metainfo's newest release and
# the manual pages; each must follow the project's.
changelog_version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$source/debian/changelog")
[[ $changelog_version == "$version" ]] ||
    fail "debian/changelog is at $changelog_version, the project at $version"
release=$(grep -m1 -o '<release version="[^"]*"' "$prefix/share/metainfo/org.quorl.StageEditor.metainfo.xml")
[[ $release == "<release version=\"$version\"" ]] ||
    fail "the metainfo's newest release is $release, the project at $version"
for program in quorl-editor quorl-stage; do
    grep -q "^\.TH .* \"$program $version\"" "$prefix/share/man/man1/$program.1" ||
        fail "$program.1 does not name version $version"
done
"$prefix/bin/quorl-stage" --version | grep -qx "quorl-stage $version" ||
    fail "quorl-stage --version does not say $version"

# Every long option a program's help lists has an entry of its own in its manual page (the tag
# line after a .TP): expect_options_in_page PROGRAM [COMMAND...], each COMMAND's help read too.
expect_options_in_page() {
    local program=$1 tags option
    shift
    tags=$(awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$prefix/share/man/man1/$program.1")
    for option in $(for command in "" "$@"; do
        # shellcheck disable=SC2086 # no command at all for the program's own help
        "$prefix/bin/$program" $command --help
    done | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qF -- "${option//-/\\-}" <<<"$tags" || fail "$program.1 does not describe $option"
    done
}
expect_options_in_page quorl-stage check info render sheet upgrade
# The variables that choose the window's language have an entry of their own too.
awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$prefix/share/man/man1/quorl-editor.1" |
    grep -qx '\.BR LANGUAGE ", " LC_ALL ", " LC_MESSAGES ", " LANG' ||
    fail "quorl-editor.1 does not describe the variables that choose the window's language"

# The validators come with the packaging tools (tools/install-deps.sh --ci); CI has them.
run_validator() {
    if command -v "$1" >/dev/null; then
        "$@" || fail "$* reports errors"
    else
        echo "install_test: $1 is not installed; not run"
    fi
}
run_validator desktop-file-validate "$prefix/share/applications/org.quorl.StageEditor.desktop"
run_validator appstreamcli validate --no-net "$prefix/share/metainfo/org.quorl.StageEditor.metainfo.xml"
# As lintian reads them, and as a terminal in the C locale shows them, with no glyph missing.
for page in "$prefix"/share/man/man1/*.1; do
    if command -v man >/dev/null; then
        warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
        warnings=$(LC_ALL=C man --warnings -l "$page" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$(basename "$page") in the C locale: $warnings"
    fi
done
# Last, as it adds the database files a desktop builds from the package (the list above has none):
# it refuses a MIME package it cannot read.
run_validator update-mime-database "$prefix/share/mime"
echo "install_test: $(wc -l <<<"$listed") files installed and checked"
