#!/usr/bin/env bash
# Kills (kill -9) a program that cuts generated logs (80 boards, about 5 MB
# each) one after another, marking a message of each, at random moments,
# starts it again and checks every cut file and the mark file, ROUNDS times
# (default 300): each holds whole cuts only, each cut once, every cut done,
# a cut the kill interrupted in every file or in none; the mark file whole
# marks only, each once, every mark done. Four rounds in every eight the mark
# file is a symbolic link to a file in another folder.
#
#   scripts/crash-cut.sh [ROUNDS]     (BUILD_DIR: the build, default build;
#                                      LINKS: mixed, only or none)
#
# The rounds and the figures: scripts/crash.sh.
exec "$(dirname "$0")/crash.sh" cut "$@"
