#!/usr/bin/env bash
# Builds the static Qt for Windows once and prints the folder it is installed in.
#   tools/windows/qt.sh [-jN]
# The Qt source is Debian's own qt6-base, fetched with apt-get source through a private source
# list derived from this system's apt sources, so the system's list and state stay as they are.
# The result is cached outside the checkout, keyed by the source revision, the compiler and the
# configure options; a cached build is reused as it is.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:--j$(nproc)}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorl-editor/qt6-windows
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
compiler=g++-mingw-w64-x86-64-posix
options=(
    -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-openssl
    -no-feature-sql -no-feature-xml -no-feature-concurrent -no-feature-printsupport
    # Debian's source leaves out the tablet library this would need.
    -no-feature-tabletevent
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype
)

# Debian keeps the host Qt's CMake packages in the multiarch folder, not in /usr/lib/cmake.
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

log() { echo "tools/windows/qt.sh: $*" >&2; }

# The system's apt sources as deb-src lines, one-line format: from sources.list as it is, and
# from deb822 .sources files stanza by stanza (a stanza per blank-line-separated block).
derive_sources() {
    local file
    if [ -f /etc/apt/sources.list ]; then
        sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' /etc/apt/sources.list
    fi
    for file in /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk '
            function flush(   n, s, i, opt) {
                if (types ~ /(^|[[:space:]])deb($|[[:space:]])/ && uris != "" && enabled != "no") {
                    opt = signed != "" ? " [signed-by=" signed "]" : ""
                    n = split(suites, s, /[[:space:]]+/)
                    split(uris, u, /[[:space:]]+/)
                    for (j in u) for (i = 1; i <= n; i++)
                        if (s[i] != "") print "deb-src" opt " " u[j] " " s[i] " " components
                }
                types = uris = suites = components = signed = enabled = ""
            }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            {
                key = tolower($1); sub(/:$/, "", key)
                value = $0; sub(/^[^:]*:[[:space:]]*/, "", value)
                if (key == "types") types = value
                else if (key == "uris") uris = value
                else if (key == "suites") suites = value
                else if (key == "components") components = value
                else if (key == "signed-by") signed = value
                else if (key == "enabled") enabled = tolower(value)
            }
            END { flush() }
        ' "$file"
    done
}

apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
derive_sources | sort -u >"$apt_dir/sources.list"
if [ ! -s "$apt_dir/sources.list" ]; then
    log "no deb lines in /etc/apt/sources.list or /etc/apt/sources.list.d/; cannot fetch Qt's source"
    exit 1
fi
apt_options=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
    -o APT::Sandbox::User="$(id -un)"
)
# A failed refresh (offline) keeps working from the lists fetched before.
apt-get "${apt_options[@]}" -qq update >&2 ||
    ls "$apt_dir"/lists/*Sources* >/dev/null 2>&1 ||
    { log "cannot read the source lists"; exit 1; }

version=
for candidate in $(apt-cache "${apt_options[@]}" showsrc --only-source qt6-base |
    sed -n 's/^Version: //p'); do
    if [ -z "$version" ] || dpkg --compare-versions "$candidate" gt "$version"; then
        version=$candidate
    fi
done
[ -n "$version" ] || { log "the source lists know no qt6-base"; exit 1; }

compiler_version=$(dpkg-query -W -f='${Version}' "$compiler")
options_hash=$( (printf '%s\n' "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-16)
key=${version//[^A-Za-z0-9.+-]/_}_mingw-${compiler_version//[^A-Za-z0-9.+-]/_}_$options_hash
prefix=$cache/$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
log "building Qt $version for Windows into $prefix (about an hour of CPU time)"
(cd "$work" && apt-get "${apt_options[@]}" -qq source --download-only --only-source \
    "qt6-base=$version" >&2)
# Unpacked without Debian's patch series: only part of it is wanted here.
src=$work/qt6-base
dpkg-source --skip-patches -x "$work"/qt6-base_*.dsc "$src" >&2

# Security and upstream fixes apply as they stand; Debian's own build tweaks are for Linux.
while read -r patch _; do
    case $patch in
        cve-* | upstream_*) patch -d "$src" -p1 --forward --quiet <"$src/debian/patches/$patch" ;;
    esac
done <"$src/debian/patches/series"

# The toolchain file goes beside the build, so the installed Qt does not point into a checkout.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
mkdir -p "$work/build"
(
    cd "$work/build"
    "$src/configure" -prefix "$prefix" "${options[@]}" -- -G Ninja \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" >&2
    cmake --build . --parallel "${jobs#-j}" >&2
    cmake --install . >&2
)
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
