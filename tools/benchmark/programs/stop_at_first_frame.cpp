// Preloaded into a program, this stops it when its first frame is in its window. So the game is timed as it ships.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <csignal>

void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    std::raise(SIGSTOP);
}
