#!/bin/sh
# Compiler launcher of the sources that the build compiles with GCC where the rest of the build
# uses clang: MitGcc.sh G++ [LAUNCHER...] CLANG++ ARGS... runs the command with clang++ (after
# any launcher in front of it, such as ccache) replaced by G++; every flag stays, as the build
# gives both compilers the same ones.
gxx="$1"
shift
n=$#
for a in "$@"; do
  case "$a" in
    *clang++) a="$gxx" ;;
  esac
  set -- "$@" "$a"
done
shift "$n"
exec "$@"
