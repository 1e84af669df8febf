#!/usr/bin/env bash
# Two computers sharing a data folder through Syncthing, on one machine: two
# Syncthing daemons on loopback addresses only (no discovery, relays, NAT,
# usage or crash reports), each with its own generated key and
# configuration in a temporary folder, sync two data folders. While they are
# paused, each side logs its own fill-ups and adds a vehicle through the
# program's save path (build/app/tukan-drive); resumed, the engines make
# their conflict copies, the next start of the program merges them, and the
# script checks that both folders hold every row of both sides, that no
# conflict copy is left and that the history holds every saved version.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
drive="${TUKAN_DRIVE:-$top/build/app/tukan-drive}"
[ -x "$drive" ] || { echo "sync-test: build first ($drive is missing)"; exit 1; }
command -v syncthing >/dev/null || { echo "sync-test: syncthing is not installed (scripts/install-deps.sh)"; exit 1; }

work="$(mktemp -d /tmp/tukan-sync-XXXXXX)"
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if [ "${keep:-0}" = 1 ]; then echo "sync-test: left in $work"; else rm -rf "$work"; fi
}
trap finish EXIT
fail() { echo "sync-test: FAIL: $*"; keep=1; exit 1; }

# Free loopback ports for both daemons' GUI (the REST interface) and sync.
port() { python3 - 2>/dev/null <<'PY' || echo $((20000 + RANDOM % 20000))
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])
PY
}
declare -A gui listen key id
for side in a b; do
  mkdir -p "$work/$side/config" "$work/$side/data"
  id[$side]=$(syncthing generate --home="$work/$side/config" --no-default-folder --skip-port-probing 2>&1 |
              sed -n 's/.*Device ID: *//p')
  [ -n "${id[$side]}" ] || fail "no key generated for $side"
  gui[$side]=$(port); listen[$side]=$(port)
  key[$side]="tukan-sync-test-$side-$RANDOM$RANDOM"
  # The lock is no data (as the manual says): it stays on its computer.
  printf '~$Tukan.lock\n' > "$work/$side/data/.stignore"
done
for side in a b; do
  cat > "$work/$side/config/config.xml" <<XML
<configuration version="36">
    <folder id="tukan" label="Tukan" path="$work/$side/data" type="sendreceive" rescanIntervalS="3600" fsWatcherEnabled="false" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="${id[a]}"></device>
        <device id="${id[b]}"></device>
        <minDiskFree unit="%">0</minDiskFree>
        <maxConflicts>10</maxConflicts>
    </folder>
    <device id="${id[a]}" name="alpha" compression="metadata" introducer="false">
        <address>tcp://127.0.0.1:${listen[a]}</address>
    </device>
    <device id="${id[b]}" name="beta" compression="metadata" introducer="false">
        <address>tcp://127.0.0.1:${listen[b]}</address>
    </device>
    <gui enabled="true" tls="false">
        <address>127.0.0.1:${gui[$side]}</address>
        <apikey>${key[$side]}</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:${listen[$side]}</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <startBrowser>false</startBrowser>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
    </options>
</configuration>
XML
  STNODEFAULTFOLDER=1 STNOUPGRADE=1 syncthing serve --home="$work/$side/config" --no-browser --no-restart \
    --no-upgrade --logfile="$work/$side/syncthing.log" >/dev/null 2>&1 &
  pids+=($!)
done

api() { # side method path
  curl -fsS -X "$2" -H "X-API-Key: ${key[$1]}" "http://127.0.0.1:${gui[$1]}/rest/$3"
}
other() { [ "$1" = a ] && echo b || echo a; }
for side in a b; do
  for i in $(seq 100); do api "$side" GET system/ping >/dev/null 2>&1 && break; sleep 0.2; done
  api "$side" GET system/ping >/dev/null || fail "syncthing $side does not answer"
done

# Both engines have looked at their folders (a change not yet scanned is
# not pulled over, and the puller waits a minute before it tries again).
scanned() {
  for side in a b; do api "$side" POST "db/scan?folder=tukan" >/dev/null; done
  for i in $(seq 100); do
    local idle=1
    for side in a b; do
      api "$side" GET "db/status?folder=tukan" | grep -q '"state": *"idle"' || idle=0
    done
    [ $idle = 1 ] && return 0
    sleep 0.1
  done
}

# In sync: both scanned, neither needs anything, and the other side complete.
synced() {
  scanned
  for i in $(seq 300); do
    [ $((i % 10)) = 0 ] && scanned
    local ok=1
    for side in a b; do
      local st comp
      st=$(api "$side" GET "db/status?folder=tukan")
      comp=$(api "$side" GET "db/completion?folder=tukan&device=${id[$(other "$side")]}")
      echo "$st" | grep -q '"state": *"idle"' || ok=0
      echo "$st" | grep -q '"needTotalItems": *0[,}]' || ok=0
      echo "$comp" | grep -q '"completion": *100[,}]' || ok=0
    done
    if [ $ok = 1 ] && diff -rq -x .stfolder -x .stignore -x '~$Tukan.lock' "$work/a/data" "$work/b/data" >/dev/null; then
      return 0
    fi
    sleep 0.2
  done
  diff -rq -x .stfolder -x .stignore -x '~$Tukan.lock' "$work/a/data" "$work/b/data" || true
  fail "the two folders do not come in sync"
}

saved=0
save() { # side, then tukan-drive's arguments; keeps what was saved to check the history against
  local side=$1; shift
  "$drive" "$work/$side/data" "$@" >> "$work/$side/status.txt" || fail "tukan-drive $side $*"
  saved=$((saved + 1))
  mkdir -p "$work/saved"
  for f in "$work/$side/data/"*.1DT "$work/$side/data/TUKAN1VS.DAT"; do
    [ -f "$f" ] && cp "$f" "$work/saved/$saved-$side-$(basename "$f")"
  done
}

# Both computers start from one vehicle with one fill-up.
save a add-vehicle "Family Car" FAM1 1/1/2026 1000
save a add-row FAM1 1 1/2/26 1000 1300 10.5 3.099 "both"
synced
[ -f "$work/b/data/FAM1.1DT" ] || fail "the first table did not reach beta"

# Apart: each logs a week of fill-ups and adds a vehicle of its own.
for side in a b; do api "$side" POST "system/pause?device=${id[$(other "$side")]}" >/dev/null; done
miles=1300
for day in 3 4 5 6 7 8 9; do
  save a add-row FAM1 1 "1/$day/26" "$miles" $((miles + 150)) 5.1 3.1 "alpha day $day"
  miles=$((miles + 150))
done
save a add-vehicle "Alpha's Van" VAN1 1/3/2026 500
sleep 1 # one computer's versions are never named like the other's
miles=5000
for day in 3 4 5 6 7 8 9; do
  save b add-row FAM1 1 "1/$day/26" "$miles" $((miles + 90)) 3.2 3.2 "beta day $day"
  miles=$((miles + 90))
done
save b add-vehicle "Beta's Bike" BIKE2 1/4/2026 20
scanned
for side in a b; do api "$side" POST "system/resume?device=${id[$(other "$side")]}" >/dev/null; done
synced
ls "$work/a/data" | grep -q 'sync-conflict' || fail "the engines made no conflict copy to merge"

# The program starts on alpha and merges; then on beta, where nothing is left to do.
"$drive" "$work/a/data" merge | tee -a "$work/a/status.txt"
synced
"$drive" "$work/b/data" merge | tee -a "$work/b/status.txt"
synced

for side in a b; do
  d="$work/$side/data"
  if find "$d" -name '*sync-conflict*' | grep -q .; then fail "a conflict copy is left on $side"; fi
  for day in 3 4 5 6 7 8 9; do
    grep -q "\"alpha day $day\"" "$d/FAM1.1DT" || fail "$side lost alpha's fill-up of day $day"
    grep -q "\"beta day $day\"" "$d/FAM1.1DT" || fail "$side lost beta's fill-up of day $day"
  done
  [ "$(grep -c '"both"' "$d/FAM1.1DT")" = 1 ] || fail "$side does not hold the first fill-up once"
  for plate in FAM1 VAN1 BIKE2; do grep -q "\"$plate\"" "$d/TUKAN1VS.DAT" || fail "$side lost vehicle $plate"; done
  # Every version either side saved is the file now or one kept in the history.
  for f in "$work/saved/"*; do
    name=${f##*-}
    found=0
    for v in "$d/$name" "$d/History/$name/"*; do cmp -s "$f" "$v" && { found=1; break; }; done
    [ $found = 1 ] || fail "$side's history lacks $(basename "$f")"
  done
done
echo "sync-test: both folders hold all $((2 * 7 + 1)) fill-ups and 3 vehicles, no conflict copy is left," \
     "and the history holds all $saved saved versions"
