// A window like the game's that is filled with one colour sixty times a second: the yardstick of bench/window.sh.

#include <chrono>
#include <cstdio>
#include <thread>

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;

    for (auto due = std::chrono::steady_clock::now(); !SDL_QuitRequested(); std::this_thread::sleep_until(due)) {
        SDL_SetRenderDrawColor(renderer, 0x2E, 0x2A, 0x5A, 0xFF);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        due += std::chrono::microseconds(16'667);
    }
}
