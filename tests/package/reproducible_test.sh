#!/usr/bin/env bash
# Makes the package a second time, from a copy of the same sources in
# another folder, built in another folder, and compares it with the first
# byte for byte. The second build builds the `orvane` and `orvane-lsp`
# targets alone and then runs cpack, which must build nothing more: the
# test suite stays unbuilt.
#
#   reproducible_test.sh PACKAGE.deb BUILD_DIR SOURCE_DIR
#
# BUILD_DIR is the build that made PACKAGE.deb; the second build is
# configured as it was (build type, compiler, package settings).
set -uo pipefail
deb=$(realpath "$1")
first_build=$(realpath "$2")
source_dir=$(realpath "$3")

scratch=$(mktemp -d /tmp/orvane-reproducible.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/sources/orvane
build=$scratch/elsewhere/build
mkdir -p "$copy" "$build"

# The sources as they are in the working tree: what git tracks or would.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard | (cd "$source_dir" && tar --null -T - -cf -) | tar -xf - -C "$copy" ||
  { echo "  cannot copy the sources"; exit 1; }

cached() {  # the value of a cache entry of the first build
  sed -n "s/^$1:[A-Z]*=//p" "$first_build/CMakeCache.txt"
}
settings=()
for entry in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER ORVANE_HARDENING ORVANE_PACKAGE_CONTACT; do
  settings+=("-D$entry=$(cached "$entry")")
done
if ! cmake -S "$copy" -B "$build" "${settings[@]}" >"$scratch/configure.log" 2>&1 ||
  ! cmake --build "$build" -j2 --target orvane orvane-lsp >"$scratch/build.log" 2>&1 ||
  ! (cd "$build" && cpack -G DEB) >"$scratch/cpack.log" 2>&1; then
  cat "$scratch"/*.log
  echo "  the second package could not be made"
  exit 1
fi

failed=0
built_tests=$(cd "$build" && find . -name 'orvane_*test*' -type f -perm -u+x)
if [[ -n $built_tests ]]; then
  echo "  cpack built tests: $built_tests"
  failed=1
fi

second=$(ls "$build"/orvane_*.deb)
if ! cmp -s "$deb" "$second"; then
  echo "  the two packages differ:"
  for part in --ctrl-tarfile --fsys-tarfile; do
    diff <(dpkg-deb "$part" "$deb" | tar -tv --full-time 2>&1) \
         <(dpkg-deb "$part" "$second" | tar -tv --full-time 2>&1) | head -10
  done
  diff <(dpkg-deb -I "$deb" md5sums) <(dpkg-deb -I "$second" md5sums) | head -10
  failed=1
fi
exit $failed
