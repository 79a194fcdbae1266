# Sourced by scripts/build and scripts/test: where ccache is installed the
# builds go through it, so that a build of sources already compiled once
# (in this tree or in another clone on the machine) takes the objects from
# the cache. Paths inside the tree count relative to its top, and the
# precompiled Qt headers are cached too. Sets `compiler_cache` to the
# CMake arguments (empty without ccache).
compiler_cache=()
if command -v ccache >/dev/null 2>&1; then
  # Depend mode: a miss compiles once, without a separate preprocessor run
  # (which could not use the precompiled headers).
  export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
