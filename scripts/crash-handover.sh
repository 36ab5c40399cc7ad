#!/usr/bin/env bash
# Kills (kill -9) a program that hands compositions over one after another
# at random moments, starts it again and checks every file, ROUNDS times
# (default 300): the upload file holds each composition at most once and
# whole, the composition file is whole or retired, nothing written is lost.
# Four rounds in every eight the upload file is a symbolic link to the
# terminal's upload file in another folder.
#
#   scripts/crash-handover.sh [ROUNDS]     (BUILD_DIR: the build, default
#                                           build; LINKS: mixed, only or none)
#
# The rounds and the figures: scripts/crash.sh.
exec "$(dirname "$0")/crash.sh" handover "$@"
