#pragma once
// The layouts of the front end's windows, in the theme's look: the start-up screens, the title, the settings,
// team and difficulty selection, key-card selection and the collection with its relic page. Each builder makes
// the window's objects under the canvas, binds them to the window's fields and gives the window back.
namespace engine {
class Object;
}
enum class ReleaseArea : int;
class WindowsLoading;
class WindowsPrivacyPolicy;
class WindowsSelectKey;
class WindowsSelectTeam;
class WindowsSetting;
class WindowsStart;
class WindowsWarning;
class WindowsWiki;
class WindowsWIkiRelics;

WindowsSetting& BuildWindowsSetting(engine::Object& canvas);
WindowsWiki& BuildWindowsWiki(engine::Object& canvas);
WindowsWIkiRelics& BuildWindowsWIkiRelics(engine::Object& canvas);
WindowsSelectTeam& BuildWindowsSelectTeam(engine::Object& canvas);
WindowsSelectKey& BuildWindowsSelectKey(engine::Object& canvas);
WindowsStart& BuildWindowsStart(engine::Object& canvas);
WindowsLoading& BuildWindowsLoading(engine::Object& canvas);
WindowsPrivacyPolicy& BuildWindowsPrivacyPolicy(engine::Object& canvas);
WindowsWarning& BuildWindowsWarning(engine::Object& canvas, ReleaseArea area);

// Every front-end window above. The title, the loading screen, the privacy screen and the splash are built in
// that order and each moves itself in front when it starts, so the splash shows first, then the privacy screen,
// then the loading screen and last the title. The settings window has read the stored settings on return.
void BuildFrontWindows(engine::Object& canvas, ReleaseArea area);
