# The tools that find the clips in what was played, for the end-to-end tests and the benchmark
# alike: defined once, by whichever of the two the build takes first.
include_guard(GLOBAL)
# Names the clips in what SDL's disk driver wrote.
add_executable(ClipTrace ${CMAKE_CURRENT_LIST_DIR}/ClipTrace.cpp)
# Names the clips in a recording of what a sound server played.
add_executable(MonitorTrace ${CMAKE_CURRENT_LIST_DIR}/MonitorTrace.cpp)
# Counts the gaps and the sound lost in the clips of such a recording.
add_executable(ClipGaps ${CMAKE_CURRENT_LIST_DIR}/ClipGaps.cpp)
foreach(tool ClipTrace MonitorTrace ClipGaps)
    target_link_libraries(${tool} PRIVATE platform_audio voice sdl_headers resources)
endforeach()
