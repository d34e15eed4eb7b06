# SPDX-License-Identifier: MIT
# Sourced: home_environment FOLDER prints, one a line, the variables that put
# a program's home in FOLDER: HOME and the XDG folders in it. The XDG folders
# are named, not left to follow HOME: Mesa, for one, takes its shader cache's
# home from the password database unless XDG_CACHE_HOME names one.
home_environment() {
  printf '%s\n' "HOME=$1" "XDG_CACHE_HOME=$1/.cache" "XDG_CONFIG_HOME=$1/.config" \
    "XDG_DATA_HOME=$1/.local/share" "XDG_STATE_HOME=$1/.local/state"
}
