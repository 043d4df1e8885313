// The least SDL program the game's cold start is measured against: a window, a renderer, one frame presented.
#include <SDL.h>

#include <chrono>
#include <cstdio>

// Brings SDL up, opens a 1280 by 720 window, presents one dark grey frame and prints the time just
// after it. A failed step returns 1 before anything is printed, so the printed line means that a
// frame was presented.
int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The wall clock is read, not a steady one, so the number compares with a start time another
    // process took.
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first frame at %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
