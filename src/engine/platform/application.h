#pragma once
// The program's own wish to end: a control (an exit button, a refused agreement) asks for it, and the window
// ends its frame loop at the next event pump, as if the user had closed it. Tests read the request back.
namespace engine {

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    // Forgets a request (a new session in the same process).
    static void ResetQuit();
};

}  // namespace engine
