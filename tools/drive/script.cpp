/*
 * Turns one line of text into one call on the driver, in two stages. The arguments are first read
 * off the line and bound into a function; RunLine then makes sure that nothing is left over, and
 * only then runs it. So a malformed line throws before the driver has done anything. Errors of
 * both stages leave RunLine as a DriveError with the line's number.
 */
#include "drive/script.h"

#include <cmath>

#include "drive/driver.h"
#include "drive/game_view.h"
#include "engine/host/screen.h"
#include "zelkan/util/parse.h"

namespace drive {

using namespace engine;
using zelkan::util::Trim;

namespace {

/// What is left of a line.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(Trim(line)) {}

    bool HasMore() const { return !_rest.empty(); }

    // With no blank left the search gives npos, and Take then hands over everything.
    std::string_view Word() { return Take(_rest.find_first_of(" \t")); }
    std::string_view Rest() { return Take(std::string_view::npos); }

    float Number() { return Parse<float>(Word()); }

    double Seconds() {
        const auto seconds = Parse<double>(Word());
        if (seconds < 0) throw DriveError("a time cannot be negative");
        return seconds;
    }

    // The braces matter: they evaluate left to right, so x is read before y. As plain function
    // arguments the two could be read in either order.
    Vec2 Point() { return Screen::FromWindowFraction(Vec2{Number(), Number()}); }

private:
    /// With no comma: the console's reader passes over commas as thousands separators and reads 0,5 as 5.
    template <class T>
    static T Parse(std::string_view word) {
        const std::optional<T> number =
            word.find(',') == std::string_view::npos ? zelkan::util::TryParseNumber<T>(word) : std::nullopt;
        // A NaN has to stop here, since it would pass the `seconds < 0` test in Seconds.
        if (!number || !std::isfinite(*number)) throw DriveError("{} is no number", word);
        return *number;
    }

    std::string_view Take(size_t length) {
        if (!HasMore()) throw DriveError("an argument is missing");
        const std::string_view taken = _rest.substr(0, length);
        // Trimming after each take keeps the next argument at the front: "wait  2" leaves "2", and
        // trailing blanks do not count as more.
        _rest = Trim(_rest.substr(taken.size()));
        return taken;
    }

    std::string_view _rest;
};

/// Reads the command's arguments, and gives what carries it out.
std::function<void()> Parse(Arguments& line, Driver& driver, const std::function<void(const Value&)>& print) {
    // The arguments are copied into the function, but a string_view among them still points into
    // the line, so the function must run while that text exists.
    const auto call = [&driver](auto action, auto... arguments) {
        return [=, &driver] { std::invoke(action, driver, arguments...); };
    };

    const std::string_view name = line.Word();
    if (name == "wait") return call(&Driver::Wait, line.Seconds());
    if (name == "hitch") return call(&Driver::Hitch, line.Seconds());
    if (name == "monkey") return call(&Driver::Monkey, line.Seconds());
    if (name == "press") return call(&Driver::Press, line.Point());
    if (name == "move") return call(&Driver::Move, line.Point());
    if (name == "release") return call(&Driver::Release);
    if (name == "type") return call(&Driver::Type, std::string(line.Rest()));
    if (name == "console") return call(&Driver::Console, std::string(line.Rest()));
    if (name == "close-ads") return call(&Driver::CloseAds);
    if (name == "shot") return call(&Driver::Shot, line.Rest());
    if (name == "print") return [&print] { print(Report()); };
    if (name == "until") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const std::string_view screen = line.Word();
        return call(&Driver::Until, screen, line.HasMore() ? line.Seconds() : Driver::DEFAULT_LIMIT);
    }
    if (name == "tap") {
        const std::string_view screen = line.Word();
        return call(&Driver::Tap, screen, line.Rest());
    }
    if (name == "autoplay") {
        // A single argument is the offset: "autoplay 0.1 30" gives both, and "autoplay" alone
        // gives 0 and no time.
        const float offset = line.HasMore() ? line.Number() : 0;
        return call(&Driver::Autoplay, offset, line.HasMore() ? std::optional(line.Seconds()) : std::nullopt);
    }
    throw DriveError("there is no such command");
}

}  // namespace

void Script::RunLine(std::string_view line) {
    // Counted before blank lines and remarks are passed over, so the number matches the line's
    // place in the text.
    ++_lineNumber;
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    try {
        Arguments arguments(line);
        const std::function<void()> command = Parse(arguments, _driver, _print);
        if (arguments.HasMore()) throw DriveError("there are too many arguments");
        command();
    } catch (const std::exception& error) {
        throw DriveError("line {}: {}: {}", _lineNumber, line, error.what());
    }
}

}  // namespace drive
