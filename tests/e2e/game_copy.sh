# Sourced by the end-to-end tests that need the start-up error box.
#   copy_game_without PROGRAM FOLDER FILE
# Makes FOLDER a program folder like PROGRAM's with FILE (a path inside it)
# missing. The program is copied, not linked: it looks for its files beside
# its own real path. Everything else is linked.
copy_game_without() {
  local exe=$1 folder=$2 missing=$3 bin f
  bin=$(dirname "$exe")
  mkdir -p "$folder/IMAGE"
  cp "$exe" "$folder/"
  ln -s "$bin/SOUND" "$bin/MIDI" "$folder/"
  for f in "$bin"/IMAGE/*; do ln -s "$f" "$folder/IMAGE/"; done
  rm "$folder/$missing"
}
