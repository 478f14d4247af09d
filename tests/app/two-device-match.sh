#!/usr/bin/env bash
# Two devices on one network play a whole match: two headless processes of the game, each in a
# network namespace of its own, joined through a virtual switch. LOSS percent of each side's packets
# are dropped (nftables, each way) and DELAY_MS delays every packet (wirefilter); "clean" is 0 0 and
# "lossy" 10 100. Both must finish the match and print the same score and state.
#
#   two-device-match.sh TARVOLO clean|lossy|LOSS DELAY_MS MATCH_MS TIMEOUT_S
#   two-device-match.sh TARVOLO clean|lossy MATCH_MS TIMEOUT_S
# The last line says how it went: "result: agreed ...", "result: dropped" (both devices said the
# link was lost), "result: split" (one finished, the other lost the link), "result: disagreed",
# "result: hung" or "result: failed". Exit 0 only for agreed; 77 (skipped) with the reason where
# namespaces or the tools are not available.
set -uo pipefail
BIN=$1 MODE=$2
case "$MODE" in
  clean) LOSS=0 DELAY=0; shift 2 ;;
  lossy) LOSS=10 DELAY=100; shift 2 ;;
  *) LOSS=$MODE DELAY=$3; shift 3 ;;
esac
LEN=$1 LIMIT=$2
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "making network namespaces needs root"
for tool in ip vde_switch vde_plug dpipe wirefilter nft; do
  command -v "$tool" >/dev/null || skip "$tool is missing (tools/setup installs it)"
done

NS=tv$$
DIR=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do
    pkill -P "$p" 2>/dev/null
    kill "$p" 2>/dev/null
  done
  for s in a b; do
    [ -f "$DIR/sw$s.pid" ] && kill "$(cat "$DIR/sw$s.pid")" 2>/dev/null
    ip netns del "$NS$s" 2>/dev/null
  done
  rm -rf "$DIR"
}
trap cleanup EXIT
ip netns add "${NS}a" 2>/dev/null || skip "network namespaces are not permitted here"
ip netns add "${NS}b" || exit 1

n=1
for s in a b; do
  ip -n "$NS$s" link set lo up
  ip netns exec "$NS$s" vde_switch --sock "$DIR/sw$s" --tap tap0 --daemon --pidfile "$DIR/sw$s.pid" ||
    skip "vde_switch cannot open a tap device here"
  for _ in $(seq 50); do ip -n "$NS$s" link show tap0 >/dev/null 2>&1 && break; sleep 0.1; done
  ip -n "$NS$s" addr add "10.77.0.$n/24" dev tap0
  ip -n "$NS$s" link set tap0 up
  ip -n "$NS$s" route add 224.0.0.0/4 dev tap0
  if [ "$LOSS" -gt 0 ]; then
    ip netns exec "$NS$s" nft -f - <<NFT || skip "nftables is not usable here"
table inet lossy {
  chain out { type filter hook output priority 0; oifname "tap0" numgen random mod 100 < $LOSS drop; }
}
NFT
  fi
  n=$((n + 1))
done
if [ "$DELAY" -gt 0 ]; then
  dpipe vde_plug "$DIR/swa" = wirefilter --delay "$DELAY" = vde_plug "$DIR/swb" &
else
  dpipe vde_plug "$DIR/swa" = vde_plug "$DIR/swb" &
fi
pids+=($!)

for s in a b; do
  mkdir -p "$DIR/data$s"
  ip netns exec "$NS$s" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true \
    timeout "$LIMIT" "$BIN" --headless --multiplayer --auto --match-length "$LEN" --verbose --data-dir "$DIR/data$s" \
    >"$DIR/$s.out" 2>"$DIR/$s.err" &
  pids+=($!)
done
codes=()
wait "${pids[1]}"
codes+=($?)
wait "${pids[2]}"
codes+=($?)
for s in a b; do echo "--- device $s"; cat "$DIR/$s.out"; tail -n 40 "$DIR/$s.err"; done
la=$(grep '^multiplayer: ' "$DIR/a.out")
lb=$(grep '^multiplayer: ' "$DIR/b.out")
lost="multiplayer: left before the end of a match"
# timeout(1) says 124 for a device it had to stop.
if [ "${codes[0]}" = 124 ] || [ "${codes[1]}" = 124 ]; then
  echo "a device did not finish its match in ${LIMIT} s"
  echo "result: hung"
  exit 1
fi
if [ "$la" = "$lost" ] && [ "$lb" = "$lost" ]; then
  echo "result: dropped"
  exit 1
fi
if [ "$la" = "$lost" ] || [ "$lb" = "$lost" ]; then
  echo "result: split"
  exit 1
fi
if [ "${codes[0]}" != 0 ] || [ "${codes[1]}" != 0 ] || [ -z "$la" ] || [ -z "$lb" ]; then
  echo "a device did not finish its match"
  echo "result: failed"
  exit 1
fi
roles="$(echo "$la" | awk '{print $2}') $(echo "$lb" | awk '{print $2}')"
case "$roles" in "host client" | "client host") ;; *) echo "roles: $roles"; echo "result: failed"; exit 1 ;; esac
ra=$(echo "$la" | cut -d' ' -f3-)
rb=$(echo "$lb" | cut -d' ' -f3-)
if [ "$ra" != "$rb" ]; then
  echo "the devices disagree: '$ra' and '$rb'"
  echo "result: disagreed"
  exit 1
fi
echo "both devices: $ra"
echo "result: agreed $ra"
