#!/usr/bin/env bash
# What the real program plays, as SDL's disk driver writes it: after the greeting, the keys
# 7 + 3 = put the clips 7, 12, 3, 20, 1, 0 on the device, each whole and in that order, and
# nothing after them until the next key's clip. Each key is typed once the clip before it
# has played out, so that no clip cuts off another.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
ClipTrace=$2

MakeFile
Device=$MadeFile
# SDL's disk driver starts its file afresh each time the player opens the device, which the
# player closes whenever it has been idle a while. It writes into a pipe instead, and what
# comes through is kept: the reader holds the pipe open for writing too, so it never sees an
# end when the player closes the device.
MakeFolder
mkfifo "$MadeFolder/device"
cat <>"$MadeFolder/device" >>"$Device" &
StartedPids+=($!)
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$MadeFolder/device

TraceIs() {
  [ "$("$ClipTrace" "$Device")" = "$1" ]
}

StartDesktop
StartCalculator "$1"

expected=29 # the greeting
WaitUntil 20 TraceIs "$expected"
for step in "7 7" "+ 12" "3 3" "= 20 1 0" "c 21"; do
  read -r key clips <<<"$step"
  TypeText "$key"
  expected="$expected $clips"
  WaitUntil 20 TraceIs "$expected"
done
echo "sound: $expected"
