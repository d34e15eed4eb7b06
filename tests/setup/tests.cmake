# SPDX-License-Identifier: MIT
# The set-up script against a pretend system: what it installs for each group
# and what it tells someone who can neither be root nor use sudo.
add_test(NAME setup COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/setup/check_setup.sh)
