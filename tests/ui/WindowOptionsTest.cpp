// The window takes --game, Qt's own options and nothing else; whether it has a
// display is known before Qt would abort for the lack of one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/WindowOptions.h"

namespace morvane {
namespace {

// Sets the environment variables for the scope and puts them back after.
class Environment {
public:
    // A null value unsets the variable, which differs from setting it to an empty string. Name
    // each variable once: with a repeated name the second saved value would be the first new one,
    // and it would be restored last.
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            // Copied into a string at once, because the pointer from getenv may not survive the
            // setenv below. An empty optional records that the variable was not set.
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Takes the words by value because argv needs writable characters. The pointers lead into these
// strings, so the vector must not change once argv is being filled.
WindowArguments Read(std::vector<std::string> words) {
    words.insert(words.begin(), "morvane");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    // Ends the array with a null as main's argv does, without counting it: two words give a count
    // of 3 and four entries.
    argv.push_back(nullptr);
    return ReadWindowArguments(static_cast<int>(words.size()), argv.data());
}

TEST(WindowOptions, QtsOwnOptionsAreTakenAndAnythingElseIsRefused) {
    // Cleared because the platform falls back to this variable, and a value from the machine would
    // show up in the rows that expect none.
    const Environment env{{"QT_QPA_PLATFORM", nullptr}};
    struct Case {
        std::vector<std::string> words;
        std::string platform, error;
    };
    // The rows fix how each option takes its value: -style as the next word or after "=",
    // -platform only as the next word, -qmljsdebugger only after "=", and -reverse not at all. One
    // dash or two makes no difference to -platform.
    const std::vector<Case> cases{
        {{}, "", ""},
        {{"-platform", "offscreen"}, "offscreen", ""},
        {{"--platform", "xcb", "-style", "Fusion", "-reverse"}, "xcb", ""},
        {{"-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1234"}, "", ""},
        {{"-display", ":1", "-geometry", "640x480+0+0", "-sync"}, "", ""},
        {{"--verison"}, "", "unknown option '--verison'"},
        {{"-platform", "offscreen", "--bogus"}, "offscreen", "unknown option '--bogus'"},
        {{"-platform=offscreen"}, "", "unknown option '-platform=offscreen'"},
        {{"-reverse=1"}, "", "unknown option '-reverse=1'"},
        {{"-qmljsdebugger", "port:1"}, "", "unknown option '-qmljsdebugger'"},
        {{"-style"}, "", "the option '-style' needs a value"},
        {{"-reverse", "results.csv"}, "", "unexpected argument 'results.csv'"},
    };
    for (const Case& c : cases) {
        const WindowArguments a = Read(c.words);
        EXPECT_EQ(a.error, c.error) << ::testing::PrintToString(c.words);
        // The platform counts only for accepted words; a refused row is judged by its error alone.
        if (c.error.empty()) EXPECT_EQ(a.platform, c.platform) << ::testing::PrintToString(c.words);
    }
    // Laid over the first Environment and destroyed before it, so the variable goes back to unset
    // and then to the machine's own value.
    const Environment chosen{{"QT_QPA_PLATFORM", "vnc"}};
    EXPECT_EQ(Read({}).platform, "vnc");
    // The command line wins over the environment.
    EXPECT_EQ(Read({"-platform", "offscreen"}).platform, "offscreen");
}

TEST(WindowOptions, GameNamesTheGameOfTheRunAndAnUnknownOneIsAUsageError) {
    struct Case {
        std::vector<std::string> words;
        std::optional<GameId> game;
        std::string error;
    };
    // Names match exactly, so 'Max' is refused. "--game=" carries an empty value and is refused as
    // an unknown name, while a bare "--game" is told that its value is missing.
    const std::vector<Case> cases{
        {{}, std::nullopt, ""},
        {{"--game", "max"}, GameId::Max, ""},
        {{"--game=649"}, GameId::Lotto649, ""},
        {{"-platform", "offscreen", "-game", "super7", "-reverse"}, GameId::Super7, ""},
        {{"--game", "Max"}, std::nullopt, "--game takes super7, max, 649, not 'Max'"},
        {{"--game", "lotto-max"}, std::nullopt, "--game takes super7, max, 649, not 'lotto-max'"},
        {{"--game="}, std::nullopt, "--game takes super7, max, 649, not ''"},
        {{"--game"}, std::nullopt, "the option '--game' needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const WindowArguments a = Read(c.words);
        EXPECT_EQ(a.error, c.error);
        EXPECT_EQ(a.game, c.game);
    }
    // An unknown game ends the program as a usage error, before any window.
    std::vector<std::string> words{"morvane", "--game", "euromillions"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    // Starts at a value that the call has to replace for the status check to pass.
    int status = -1;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(RunCommandLine(static_cast<int>(words.size()), argv.data(), status));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, ExitUsage);
    EXPECT_NE(said.find("morvane: --game takes super7, max, 649, not 'euromillions'"), std::string::npos) << said;
}

TEST(WindowOptions, NoDisplayIsToldOnlyWhenNoPlatformCouldOpenOne) {
    struct Case {
        const char* display;
        const char* wayland;
        std::vector<std::string> words;
        bool none;
    };
    // An empty variable counts as unset, and -display stands in for DISPLAY. Each platform looks
    // at its own variable, so wayland with only DISPLAY set has no display. In a list one usable
    // entry is enough: "xcb;offscreen" passes because offscreen needs no display.
    const std::vector<Case> cases{
        {nullptr, nullptr, {}, true},
        {"", "", {}, true},
        {":0", nullptr, {}, false},
        {nullptr, "wayland-1", {}, false},
        {nullptr, nullptr, {"-display", ":3"}, false},
        {nullptr, nullptr, {"-platform", "offscreen"}, false},
        {nullptr, nullptr, {"-platform", "xcb"}, true},
        {nullptr, nullptr, {"-platform", "wayland;xcb"}, true},
        {nullptr, "wayland-1", {"-platform", "wayland;xcb"}, false},
        {":0", nullptr, {"-platform", "wayland"}, true},
        {nullptr, nullptr, {"-platform", "xcb;offscreen"}, false},
    };
    for (const Case& c : cases) {
        // The runtime directory is where Wayland sockets are looked up, so it points nowhere to
        // keep a session on the test machine from changing the result.
        const Environment env{{"DISPLAY", c.display},
                              {"WAYLAND_DISPLAY", c.wayland},
                              {"XDG_RUNTIME_DIR", "/nonexistent"},
                              {"QT_QPA_PLATFORM", nullptr}};
        // Null is printed as "-", since a null char pointer must not be streamed.
        EXPECT_EQ(HasNoDisplay(Read(c.words)), c.none)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << ::testing::PrintToString(c.words);
    }
}

}  // namespace
}  // namespace morvane
