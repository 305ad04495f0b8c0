# What the window benchmarks share: one Xvfb, a home of their own, the process tree of a window.
# Sourced from the repository's root; the caller's EXIT trap calls bench_cleanup.
# VARNHOLT_BENCH_PROGRAM names another build of the program to measure (before and after a change);
# a caller may set bench_program (the build measured by default) and bench_screen first.
# BENCH_CPUS (e.g. 0,1) pins what is measured to those processors and BENCH_WATCH_CPUS (e.g. 2,3)
# pins the X server and what watches the screen to others, so that grabbing takes nothing from it.

bench_program=${VARNHOLT_BENCH_PROGRAM:-${bench_program:-build/varnholt-e2e}} bench_floor=build/bench-floor-window
bench_screen=${bench_screen:-1920x1080x24}
bench_pids=()
bench_cpus=${BENCH_CPUS:-} bench_watch_cpus=${BENCH_WATCH_CPUS:-}

# CPUS COMMAND...: the command on those processors (anywhere when CPUS is empty).
bench_on() {
  local cpus=$1
  shift
  if [ -n "$cpus" ]; then taskset -c "$cpus" "$@"; else "$@"; fi
}

# Checks the build, starts Xvfb and points HOME and the XDG folders into a new work folder
# (bench_work); with "game" the home holds the fixture game, with "steam" a played Steam install
# of three profiles.
bench_start() {
  [ -x "$bench_program" ] && [ -x "$bench_floor" ] || { echo "$0: build first (scripts/build)" >&2; exit 1; }
  bench_work=$(mktemp -d)
  exec 3> "$bench_work/display"
  # Started directly (taskset executes it), so that the pid kept is the server's own.
  local pin=()
  [ -n "$bench_watch_cpus" ] && pin=(taskset -c "$bench_watch_cpus")
  "${pin[@]}" Xvfb -displayfd 3 -screen 0 "$bench_screen" -nolisten tcp -noreset 2>/dev/null &
  bench_pids+=($!)
  for _ in $(seq 50); do [ -s "$bench_work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$bench_work/display")" NO_AT_BRIDGE=1
  export HOME=$bench_work/home XDG_DATA_HOME=$bench_work/home/data XDG_CACHE_HOME=$bench_work/home/cache \
    XDG_CONFIG_HOME=$bench_work/home/config
  mkdir -p "$HOME"
  case ${1:-} in
    game) . tools/lib/fixture-game.sh && fixture_game "$HOME" ;;
    steam) . tools/lib/steam-home.sh && steam_home "$HOME" ;;
  esac
}

# BENCH_KEEP=1 keeps the work folder (its runs, figures and the programs' output) and names it.
bench_cleanup() {
  kill "${bench_pids[@]}" 2>/dev/null || true
  [ -n "${bench_work:-}" ] || return 0
  if [ -n "${BENCH_KEEP:-}" ]; then echo "work folder kept: $bench_work" >&2; else rm -rf "$bench_work"; fi
}

# Every process below the given one, itself included.
bench_tree() {
  local all=" $1 " grew=1
  while [ $grew = 1 ]; do
    grew=0
    while read -r pid ppid; do
      [[ $all == *" $ppid "* && $all != *" $pid "* ]] && { all+="$pid "; grew=1; }
    done < <(ps -e -o pid=,ppid=)
  done
  echo $all
}

# "pid ticks" for each process of the tree: clock ticks of CPU time (user and system) used so far.
bench_cpu_ticks() {
  local pid
  for pid in $(bench_tree "$1"); do
    awk -v pid="$pid" '{ sub(/.*\) /, ""); print pid, $12 + $13 }' "/proc/$pid/stat" 2>/dev/null || true
  done
}

# Ticks used between two bench_cpu_ticks lists (files): a process new since the first counts from 0.
bench_ticks_between() {
  awk 'NR == FNR { before[$1] = $2; next } { sum += $2 - before[$1] } END { print sum + 0 }' "$1" "$2"
}

bench_median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Where the runs ran: the processors of the measured programs and of the X server and the watcher.
bench_cores() {
  echo "program on ${bench_cpus:-any of $(nproc)} processors, X server and watcher on ${bench_watch_cpus:-the same}"
}

# The machine's load averages over 1, 5 and 15 minutes.
bench_load() { cut -d' ' -f1-3 /proc/loadavg; }
