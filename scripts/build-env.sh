# Sourced by play.sh and test.sh: compiler cache and the number of parallel jobs.
# PELLIX_JOBS lowers the parallelism (default: every processor).
PELLIX_JOBS="${PELLIX_JOBS:-$(nproc)}"
if command -v ccache >/dev/null 2>&1; then
  # Paths relative to the checkout, so clones in other folders share the cache.
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
fi
