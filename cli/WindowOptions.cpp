/*
 * Reads the window's arguments and works out, from them and the environment, whether there is a
 * display to open on. ReadWindowArguments goes through the arguments once, matching them against
 * --game and the table of Qt's options, and stops at the first error. HasNoDisplay takes its
 * result and weighs the platform and display chosen there against the display variables. It all
 * works on plain strings, so it can run before a QApplication exists.
 */
#include "cli/WindowOptions.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace morvane {
namespace {

// Decides whether the reading loop takes the next argument as a value; a wrong form in the table
// would make it read a value as an option, or swallow an option as a value.
enum class Form {
    Flag,           // -reverse
    Value,          // -platform NAME
    ValueOrEquals,  // -style NAME or -style=NAME
    EqualsOnly,     // -qmljsdebugger=PORT
};

struct QtOption {
    // Without dashes, since they are stripped before the lookup.
    std::string_view name;
    Form form;
};

// What QCoreApplication, QGuiApplication, QApplication and the X11 platform
// take from the command line.
constexpr std::array<QtOption, 23> kQtOptions{{
    {"platform", Form::Value},
    {"platformpluginpath", Form::Value},
    {"platformtheme", Form::Value},
    {"plugin", Form::Value},
    {"qwindowgeometry", Form::Value},
    {"geometry", Form::Value},
    {"qwindowtitle", Form::Value},
    {"title", Form::Value},
    {"qwindowicon", Form::Value},
    {"icon", Form::Value},
    {"session", Form::Value},
    {"display", Form::Value},
    {"name", Form::Value},
    {"visual", Form::Value},
    {"style", Form::ValueOrEquals},
    {"stylesheet", Form::ValueOrEquals},
    {"qmljsdebugger", Form::EqualsOnly},
    {"reverse", Form::Flag},
    {"sync", Form::Flag},
    {"nograb", Form::Flag},
    {"dograb", Form::Flag},
    {"widgetcount", Form::Flag},
    {"testability", Form::Flag},
}};

// The window's own option, beside Qt's.
constexpr std::string_view kGameOption = "game";

// Matches the whole name, case included; the result points into the static table, or is null.
const QtOption* FindQtOption(std::string_view name) {
    for (const QtOption& o : kQtOptions)
        if (o.name == name) return &o;
    return nullptr;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as not set.
    return value != nullptr && *value != '\0';
}

// Wayland clients find the compositor's socket under its default name too.
bool HasWaylandDisplay() {
    if (IsSet("WAYLAND_DISPLAY")) return true;
    // With XDG_RUNTIME_DIR=/run/user/1000 this looks for /run/user/1000/wayland-0. It tests only
    // that the path exists, not that a compositor answers.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    return runtime != nullptr && *runtime != '\0' &&
           ::stat((std::string(runtime) + "/wayland-0").c_str(), &st) == 0;
}

// Whether Qt's platform `name` needs a display that is not there.
bool LacksItsDisplay(std::string_view name, bool displayNamed) {
    if (name == "xcb") return !displayNamed && !IsSet("DISPLAY");
    // The prefix also takes in variants such as wayland-egl.
    if (name.starts_with("wayland")) return !HasWaylandDisplay();
    return false;  // offscreen, vnc, eglfs and the like draw without one
}

}  // namespace

bool IsQtOption(std::string_view argument) {
    if (!argument.starts_with("-")) return false;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    // --style=fusion is looked up as "style". The form is not checked: -reverse=x counts here,
    // though ReadWindowArguments refuses it.
    return FindQtOption(argument.substr(0, argument.find('='))) != nullptr;
}

WindowArguments ReadWindowArguments(int argc, char** argv) {
    WindowArguments result;
    // Read first, so that a -platform argument replaces it.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM")) result.platform = platform;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view name = argument;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else if (i == 1) {
            // Only the very first argument can be a file; a later bare word is an error unless an
            // option takes it as its value.
            result.file = argument;
            continue;
        } else {
            result.error = "unexpected argument '" + std::string(argument) + "'";
            return result;
        }
        const auto equals = name.find('=');
        const bool inlineValue = equals != std::string_view::npos;
        // Without '=', equals is npos and substr gives the whole name.
        if (name.substr(0, equals) == kGameOption) {
            if (!inlineValue && i + 1 == argc) {
                result.error = "the option '" + std::string(argument) + "' needs a value";
                return result;
            }
            // The ++i steps over the value, so the loop does not read it again as an argument.
            const std::string_view value = inlineValue ? name.substr(equals + 1) : std::string_view(argv[++i]);
            const Game* game = FindGame(value);
            if (game == nullptr) {
                result.error = "--game takes " + GameNames() + ", not '" + std::string(value) + "'";
                return result;
            }
            result.game = game->id;
            continue;
        }
        const QtOption* option = FindQtOption(name.substr(0, equals));
        // With '=' the form must allow it; without, all but EqualsOnly fit. So -style=x passes,
        // while -platform=x and a bare -qmljsdebugger are told as unknown although the table has
        // their names.
        const bool formFits =
            option != nullptr &&
            (inlineValue ? option->form == Form::ValueOrEquals || option->form == Form::EqualsOnly
                         : option->form != Form::EqualsOnly);
        if (!formFits) {
            result.error = "unknown option '" + std::string(argument) + "'";
            return result;
        }
        std::string_view value;
        if (inlineValue) {
            value = name.substr(equals + 1);
        } else if (option->form == Form::Value || option->form == Form::ValueOrEquals) {
            if (i + 1 == argc) {
                result.error = "the option '" + std::string(argument) + "' needs a value";
                return result;
            }
            value = argv[++i];
        }
        // The other options are checked but not kept, as only these two bear on the display.
        if (option->name == "platform") result.platform = value;
        if (option->name == "display") result.displayNamed = true;
    }
    return result;
}

// When no platform is chosen, a display of either kind is enough.
bool HasNoDisplay(const WindowArguments& arguments) {
    if (arguments.platform.empty())
        return !arguments.displayNamed && !IsSet("DISPLAY") && !HasWaylandDisplay();
    // Qt tries each of a list "wayland;xcb" in turn.
    std::string_view list = arguments.platform;
    while (!list.empty()) {
        const auto end = list.find(';');
        // One entry that can draw settles it: "xcb;offscreen" gives false even without an X
        // display.
        if (!LacksItsDisplay(list.substr(0, end), arguments.displayNamed)) return false;
        // The last entry has no ';' after it. Without this case npos + 1 would wrap to 0 and the
        // loop would never end.
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    }
    return true;
}

}  // namespace morvane
