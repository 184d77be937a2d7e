#!/usr/bin/env bash
# Prints how many jobs of MB megabytes each may run at once here: `scripts/jobs.sh MB`. JOBS, when set,
# is the answer. Otherwise the number of cores, fewer where the memory available (the machine's, or the
# limit of the control group this runs in, whichever is smaller) would not hold that many; at least 1.
set -euo pipefail
per_job_mb=${1:?usage: jobs.sh MEGABYTES_PER_JOB}
if [ -n "${JOBS:-}" ]; then
  echo "$JOBS"
  exit 0
fi

available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)

# The limit of a control group and of each one above it, less what the group already uses.
limit_room_kb() { # LIMIT_FILE USAGE_FILE
  [ -r "$1" ] && [ -r "$2" ] || return 0
  local limit usage
  limit=$(cat "$1")
  usage=$(cat "$2")
  [ "$limit" = max ] && return 0
  [ "$limit" -ge $((1 << 60)) ] && return 0
  echo $(((limit - usage) / 1024))
}
rooms=()
if v2=$(sed -n 's/^0:://p' /proc/self/cgroup) && [ -n "$v2" ] && [ -e /sys/fs/cgroup/cgroup.controllers ]; then
  dir="/sys/fs/cgroup$v2"
  while [ -d "$dir" ] && [ "$dir" != /sys/fs/cgroup ]; do
    rooms+=("$(limit_room_kb "$dir/memory.max" "$dir/memory.current")")
    dir=$(dirname "$dir")
  done
fi
if v1=$(sed -n 's/^[0-9]*:memory://p' /proc/self/cgroup) && [ -n "$v1" ]; then
  # Inside a container the group's own folder is the mount's top.
  for dir in "/sys/fs/cgroup/memory$v1" /sys/fs/cgroup/memory; do
    if [ -r "$dir/memory.limit_in_bytes" ]; then
      rooms+=("$(limit_room_kb "$dir/memory.limit_in_bytes" "$dir/memory.usage_in_bytes")")
      break
    fi
  done
fi
for room in "${rooms[@]}"; do
  [ -n "$room" ] && [ "$room" -lt "$available_kb" ] && available_kb=$room
done

jobs=$((available_kb / 1024 / per_job_mb))
cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
