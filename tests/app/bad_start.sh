#!/usr/bin/env bash
# Without a display, or with missing or damaged art, the app says so in one line and fails.
#   bad_start.sh BUILD_FOLDER
set -euo pipefail
home=$(mktemp -d)
trap 'rm -r "$home"' EXIT
export XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home
mkdir "$home/bin"
cp "$1/bin/six-escapes" "$home/bin"

fails_with() {
    local said
    if said=$(timeout 60 env "${@:2}" "$home/bin/six-escapes" 2>&1); then echo "it did not fail: $1"; exit 1; fi
    [[ $said == *"$1"* && $said != *$'\n'* ]] || { echo "expected one line with '$1', found: $said"; exit 1; }
}

fails_with 'no display' -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
fails_with 'art is missing' SDL_VIDEODRIVER=dummy
mkdir "$home/art"
cp -r "$1/art/launcher" "$1/art/platform" "$home/art"
fails_with 'textures/' SDL_VIDEODRIVER=dummy
truncate -s 40 "$home/art/launcher/intro.json"
fails_with 'art is damaged' SDL_VIDEODRIVER=dummy
