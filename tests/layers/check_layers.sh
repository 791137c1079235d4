#!/usr/bin/env bash
# check_layers.sh - the folders of src/ stay layers: a file includes only
# from its own layer and the layers listed before it.
#
#   check_layers.sh SOURCE_DIR
#
# The order is the one README.md's "Layout" section lists, one bullet a
# folder ("- `src/NAME/` ..."), first layer first. Every #include "..." of
# every file under src/ is checked. An include names its layer by its first
# folder ("core/host.h" is in core); one that names no folder, or starts
# with "../", is taken where it lies beside the including file. Files
# directly in src/ (the program's main) stand above every layer. Fails, with
# one line per fault naming the file, the line and the include, when a file
# includes from a later layer, from a folder the list does not hold, or
# lies in such a folder itself. Exit status: 0 clean, 1 faults found, 2 the
# source tree or its list cannot be read.

set -u

if (($# != 1)); then
  echo "usage: check_layers.sh SOURCE_DIR" >&2
  exit 2
fi
source_dir=$1
readme=$source_dir/README.md
if [[ ! -f $readme || ! -d $source_dir/src ]]; then
  echo "check_layers.sh: no README.md and src/ in $source_dir" >&2
  exit 2
fi

# The layers in order, from the bullets of the "## Layout" section.
mapfile -t layers < <(
  awk '/^## / { inside = ($0 == "## Layout") }
       inside && match($0, /^- `src\/[^`\/]+\/`/) {
         folder = substr($0, RSTART, RLENGTH)
         gsub(/^- `src\/|\/`$/, "", folder)
         print folder
       }' "$readme")
if ((${#layers[@]} == 0)); then
  echo "check_layers.sh: README.md's Layout lists no src/ folder" >&2
  exit 2
fi

declare -A rank=()
for index in "${!layers[@]}"; do
  if [[ -n ${rank[${layers[index]}]+set} ]]; then
    echo "README.md: Layout lists src/${layers[index]}/ twice"
    exit 1
  fi
  rank[${layers[index]}]=$index
done

faults=0
fault() {
  echo "$*"
  faults=$((faults + 1))
}

# The layer an include names, as seen from a file in `folder` ("" for a
# file directly in src/).
included_layer() {
  local folder=$1 path=$2
  if [[ $path != */* || $path == ../* ]]; then
    path=$folder/$path
    # Fold "NAME/../" away, as the compiler would.
    while [[ $path =~ ^(.*/)?[^/.][^/]*/\.\./(.*)$ ]]; do
      path=${BASH_REMATCH[1]}${BASH_REMATCH[2]}
    done
    path=${path#/}
  fi
  printf '%s\n' "${path%%/*}"
}

check_file() {
  local file=$1 relative=${1#"$source_dir"/}
  local inside=${relative#src/} folder=""
  [[ $inside == */* ]] && folder=${inside%%/*}
  if [[ -n $folder && -z ${rank[$folder]+set} ]]; then
    fault "$relative: lies in src/$folder/, which README.md's Layout does not list"
    return
  fi
  local number include layer
  while IFS=: read -r number include; do
    layer=$(included_layer "$folder" "$include")
    if [[ -z ${rank[$layer]+set} ]]; then
      fault "$relative:$number: includes \"$include\": src/$layer/ is not a layer in README.md's Layout"
    elif [[ -n $folder ]] && ((rank[$layer] > rank[$folder])); then
      fault "$relative:$number: includes \"$include\": layer $layer comes after $folder"
    fi
  done < <(awk 'match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]*"/) {
                 include = substr($0, RSTART, RLENGTH)
                 sub(/^[^"]*"/, "", include)
                 sub(/"$/, "", include)
                 print FNR ":" include
               }' "$file")
}

while IFS= read -r -d '' file; do
  check_file "$file"
done < <(find "$source_dir/src" -type f -print0 | sort -z)

if ((faults > 0)); then
  echo "$faults include(s) out of layer order (layers: ${layers[*]})"
  exit 1
fi
echo "ok: every include of src/ keeps to the layers ${layers[*]}"
