// Loses memory of ours where its stack passes through SDL, as a callback that SDL calls or a string that SDL made for
// us would, for programs/leaks_found.sh: the leak check of a sanitized build must still report both.
#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t callback_bytes = 1234;
constexpr std::size_t copied_bytes = 321;  // With the string's end.

char* volatile lost;  // The compiler may not drop an allocation that is stored here.

int allocate_in_callback(void*, SDL_Event*) {
    lost = new char[callback_bytes];
    return 0;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_AddEventWatch(allocate_in_callback, nullptr);
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    SDL_DelEventWatch(allocate_in_callback, nullptr);
    lost = SDL_strdup(std::string(copied_bytes - 1, 'x').c_str());
    lost = nullptr;
    SDL_Quit();
    return 0;
}
