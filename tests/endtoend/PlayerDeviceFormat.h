#pragma once

#include "platform/audio/AudioPlayer.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

// The format the player's device gets on the SDL audio driver of the environment, learnt from
// a player of its own whose disk driver, if that is the one, writes nowhere.
inline std::optional<SDL_AudioSpec> playerDeviceFormat() {
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    AudioPlayer player;
    player.start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::optional<SDL_AudioSpec> format = player.deviceFormat()) return format;
        std::this_thread::sleep_for(std::chrono::milliseconds(5)); // polling, not pacing
    }
    return std::nullopt;
}
