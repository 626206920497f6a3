#!/usr/bin/env bash
# What a real sound server plays for the real program, as its null sink's monitor records it:
# the greeting, then for the keys 7 + 3 = the clips 7, 12, 3, 20 and the read-out 1, 0, each
# whole, at its own rate and in that order. Each key is typed once the clip before it has been
# heard, so that no clip cuts off another. Once idle, the program has no stream on the server.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pulseserver.sh"
MonitorTrace=$2

StartSoundServer
MakeFile
Heard=$MadeFile
StartRecording "$Heard"
export SDL_AUDIODRIVER=pulseaudio

StartDesktop
StartCalculator "$1"

expected=29 # the greeting
WaitUntilHeard "$Heard" "$expected"
for step in "7 7" "+ 12" "3 3" "= 20 1 0"; do
  read -r key clips <<<"$step"
  TypeText "$key"
  expected="$expected $clips"
  WaitUntilHeard "$Heard" "$expected"
done
WaitUntil 20 NoPlaybackStream
echo "sound server: heard $expected; no stream once idle"
