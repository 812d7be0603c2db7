#!/bin/sh
# Compiler launcher of the sources that the build compiles with GCC where the rest of the build
# uses clang: the command's clang++ (after any launcher in front of it, such as ccache) becomes
# the g++ that SUITE_GXX names; every flag stays, as the build gives both the same ones.
gxx="$1"
shift
set -- "$@" ""
ende=0
for a in "$@"; do
  if [ "$ende" = 0 ]; then
    shift
    case "$a" in
      "") ende=1 ;;
      *clang++) set -- "$@" "$gxx" ;;
      *) set -- "$@" "$a" ;;
    esac
  fi
done
exec "$@"
