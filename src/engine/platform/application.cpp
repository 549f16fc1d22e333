/*
 * Keeps the quit request in one process-wide atomic flag, so it may be set and read on different
 * threads.
 */
#include "engine/platform/application.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> quitRequested{false};

}  // namespace

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

void Application::ResetQuit() {
    quitRequested = false;
}

}  // namespace engine
