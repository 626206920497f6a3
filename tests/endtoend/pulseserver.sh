# A PulseAudio sound server of the test's own, and a recording of what it plays. Sourced after
# session.sh: everything started is ended by process id, the server's folder removed.
#
# The server plays to a null sink, a clocked sink that plays in real time to nowhere, at a
# fixed rate; its monitor source is what the sink plays. The server and its clients keep
# their socket, cookie and state in the test's folder, never in the user's home; the server
# runs as the calling user (root in CI, which PulseAudio allows with a warning when told it is
# no system instance).

SoundRate=48000
SoundChannels=2

# Makes the server's folder and points clients (this shell's children: the program, parec,
# pactl) at the server through it; then starts the server.
StartSoundServer() {
  MakeFolder
  SoundServerFolder=$MadeFolder
  mkdir -m 700 "$SoundServerFolder/runtime" "$SoundServerFolder/home"
  cat >"$SoundServerFolder/server.pa" <<EOF
load-module module-null-sink sink_name=speakers rate=$SoundRate channels=$SoundChannels
load-module module-native-protocol-unix auth-anonymous=1 socket=$SoundServerFolder/runtime/native
set-default-sink speakers
EOF
  export PULSE_SERVER=unix:$SoundServerFolder/runtime/native
  export PULSE_COOKIE=$SoundServerFolder/cookie PULSE_RUNTIME_PATH=$SoundServerFolder/runtime
  RunSoundServer
}

# Starts the server (again) on the same socket and waits until it answers.
RunSoundServer() {
  # No session bus: the server would otherwise start one of its own under X.
  env HOME="$SoundServerFolder/home" XDG_CONFIG_HOME="$SoundServerFolder/home" \
    XDG_RUNTIME_DIR="$SoundServerFolder/runtime" PULSE_STATE_PATH="$SoundServerFolder/home" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$SoundServerFolder/no-bus" \
    pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=false -n \
    -F "$SoundServerFolder/server.pa" --log-target=stderr 2>>"$SoundServerFolder/server.log" &
  SoundServerPid=$!
  StartedPids+=($SoundServerPid)
  WaitUntil 20 pactl info
}

# Ends the server as a crash would end it for its clients.
KillSoundServer() {
  kill -KILL "$SoundServerPid"
  wait "$SoundServerPid" 2>/dev/null || true
}

# StartRecording FILE: records what the sink plays into FILE, raw signed 16-bit little-endian
# frames at SoundRate with SoundChannels; returns once the sink plays in small steps.
StartRecording() {
  # The null sink runs in blocks of two seconds while no client asks for less; the recorder
  # asks for 20 ms, as a sound card would run, and the sink switches at the end of its
  # current block, which is when the first bytes arrive.
  parec --device=speakers.monitor --raw --format=s16le --rate=$SoundRate \
    --channels=$SoundChannels --latency-msec=20 >"$1" 2>/dev/null &
  StartedPids+=($!)
  WaitUntil 10 test -s "$1"
}

# True when the server has no playback stream from any client.
NoPlaybackStream() {
  [ -z "$(pactl list short sink-inputs)" ]
}

# WaitUntilHeard FILE CLIPS: waits until $MonitorTrace names these clips in the recording
# FILE, or fails the test with what it heard. CLIPS is a pattern: "29 7" is those two clips
# and no more, "29 7 *" those two and more after them.
WaitUntilHeard() {
  local deadline=$((SECONDS + 20)) heard
  until heard=$("$MonitorTrace" $SoundRate $SoundChannels "$1") && [[ "$heard" == $2 ]]; do
    [ $SECONDS -lt $deadline ] || Fail "heard '$heard', not '$2'"
    sleep 0.05
  done
}
