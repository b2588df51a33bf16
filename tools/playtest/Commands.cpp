/*
 * Turns one line of text into a call on the player and the outcome into one line of JSON. `answer`
 * hands the line to `reply`, which splits it with `Words`, answers `state` itself and leaves the
 * other commands to `act`. Problems with a line are thrown as `std::runtime_error` wherever they
 * are noticed and become an error object in `reply`. Arguments are read and checked before the
 * player is called, so a malformed line leaves the game as it was.
 */
#include "tools/playtest/Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/storage/Files.h"
#include "tools/playtest/ScriptedPlayer.h"

namespace dandrelle::playtest {

// The accepted words are decided in `act` and `reply`, so a new command has to be added both there
// and here.
const char* const kCommandHelp =
    R"(Commands, one a line. Points are in the 768 by 1024 design space, from the bottom left.
  set KEY VALUE             before launch, stores a JSON bool, integer, float or string
  launch                    runs the start-up and one step
  wait SECONDS              runs that many steps of 1/60 s, rounded
  press|move|release X Y    delivers the touch event and runs one step
  back                      the back key, and one step
  type TEXT, enter          adds text in the open edit box; ends the editing; one step each
  background, foreground    the application's callbacks
  shot FILE                 writes the screen as a PNG of 768 by 1280
  state                     the screen, keys, shown nodes, sounds, music, Java calls and missing assets)";

namespace {

using Json = nlohmann::ordered_json;

/// Takes a command line apart, from the left.
class Words {
public:
    // A trailing carriage return is dropped, so lines with Windows endings work. Only a view is
    // kept: the text passed in must outlive this object and the words it returns.
    explicit Words(std::string_view line) : rest_(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line) {}

    std::string_view word(std::string_view what) {
        skipBlanks();
        // On the last word no blank is found, and `substr` with `npos` then takes everything left.
        const std::string_view found = rest_.substr(0, rest_.find_first_of(kBlanks));
        if (found.empty()) throw std::runtime_error(fmt::format("expected {}", what));
        rest_.remove_prefix(found.size());
        return found;
    }

    template <class Number>
    Number number() {
        const std::string_view text = word("a number");
        Number value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word has to be used up, so `12x` is refused. `from_chars` also accepts `inf`
        // and `nan` for floating types, which the last test turns away.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            throw std::runtime_error(fmt::format("'{}' is not a usable number", text));
        }
        return value;
    }

    /// All that follows the one blank after the last word.
    std::string rest(std::string_view what) {
        // What remains starts with the blank that ended the last word, so fewer than two
        // characters means there is no text. Only that one blank is removed: `type`, two blanks
        // and `hi` types a blank and `hi`.
        if (rest_.size() < 2) throw std::runtime_error(fmt::format("expected {}", what));
        return std::string(std::exchange(rest_, {}).substr(1));
    }

    void expectEnd() {
        skipBlanks();
        if (!rest_.empty()) throw std::runtime_error(fmt::format("did not expect '{}'", rest_));
    }

private:
    static constexpr std::string_view kBlanks = " \t";

    // When only blanks remain the search gives `npos`, which the minimum turns into removing them
    // all.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

    std::string_view rest_;
};

engine::Store::Value parseValue(const std::string& text) {
    // With exceptions switched off, bad JSON gives a discarded value, which passes none of the
    // tests below and reaches the final throw.
    const Json value = Json::parse(text, nullptr, false);
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    // The number is read again from the text, so that one too large for an `int`, such as
    // 3000000000, is refused instead of being cut down.
    if (value.is_number_integer()) return Words(text).number<int>();
    if (value.is_number_float()) return Words(text).number<float>();
    throw std::runtime_error(fmt::format("'{}' is not a JSON bool, integer, float or string", text));
}

// `dump` is strict by default and throws on invalid UTF-8; its result is not needed.
std::string checkedUtf8(std::string text) {
    try {
        Json(text).dump();
    } catch (const Json::type_error&) {
        throw std::runtime_error("the text is not UTF-8");
    }
    return text;
}

/// As the shortest decimal that names the float: 0.9, not 0.8999999761581421.
Json toJson(float value) {
    return std::stod(fmt::to_string(value));
}

// For values that JSON can hold as they are. A `float` prefers the overload above, which must stay
// declared before the variant's visitor, because argument-dependent lookup finds nothing for a
// built-in type.
template <class Value>
Json toJson(const Value& value) {
    return value;
}

template <class... Values>
Json toJson(const std::variant<Values...>& value) {
    return std::visit([](const auto& held) { return toJson(held); }, value);
}

// An array of x, y, width and height, rounded to hundredths: 12.3456 becomes 1235 / 100, or 12.35.
Json toJson(const engine::Rect& box) {
    Json edges = Json::array();
    for (const double value : {box.x, box.y, box.width, box.height}) {
        edges.push_back(std::round(value * 100) / 100);
    }
    return edges;
}

// Gives only what is particular to the kind; `state` adds the box and the opacity to the same
// object.
Json describe(const ShownNode& node) {
    switch (node.kind) {
        case ShownNode::Kind::Gauge:
            return {{"picture", node.name}, {"percent", toJson(node.percent)}};
        case ShownNode::Kind::Text:
            return {{"text", node.name}};
        case ShownNode::Kind::Skeleton:
            return {{"skeleton", node.name}, {"animation", node.animation}, {"slots", node.slots}};
        case ShownNode::Kind::Particles:
            return {{"particles", node.name}};
        default:
            return {{"picture", node.name}};
    }
}

// Asking changes what the next answer holds: sounds and Java calls are handed over and forgotten,
// so each state lists those since the one before. It also works before the launch, when the screen
// is empty if no scene is running.
Json state(ScriptedPlayer& player) {
    Json keys = Json::object();
    for (const auto& [key, value] : engine::store().values()) {
        keys[key] = toJson(value);
    }
    Json nodes = Json::array();
    for (const ShownNode& node : player.nodes()) {
        Json& entry = nodes.emplace_back(describe(node));
        entry["box"] = toJson(node.box);
        entry["opacity"] = node.opacity;
    }
    Json calls = Json::array();
    for (const JavaCall& call : player.takeCalls()) {
        // Each call is a flat array, the method's name first and its arguments after it in order.
        Json& entry = calls.emplace_back(Json::array({call.method}));
        for (const engine::JavaArgument& argument : call.arguments) {
            entry.push_back(toJson(argument));
        }
    }
    return {{"screen", player.screen()},
            {"locked", player.isLocked()},
            {"keys", std::move(keys)},
            {"nodes", std::move(nodes)},
            {"sounds", player.takeSounds()},
            {"music", {{"file", engine::audio().musicFile()}, {"volume", toJson(engine::audio().musicVolume())}}},
            {"calls", std::move(calls)},
            {"missing", engine::files().missing()}};
}

void act(ScriptedPlayer& player, std::string_view command, Words& words) {
    static const std::map<std::string_view, void (ScriptedPlayer::*)()> kPlain{
        {"launch", &ScriptedPlayer::launch},         {"back", &ScriptedPlayer::back},
        {"enter", &ScriptedPlayer::enter},           {"background", &ScriptedPlayer::background},
        {"foreground", &ScriptedPlayer::foreground},
    };
    static const std::map<std::string_view, void (ScriptedPlayer::*)(engine::Vec2)> kTouches{
        {"press", &ScriptedPlayer::press},
        {"move", &ScriptedPlayer::move},
        {"release", &ScriptedPlayer::release},
    };

    if (kPlain.contains(command)) {
        words.expectEnd();
        (player.*kPlain.at(command))();
    } else if (kTouches.contains(command)) {
        // Braces guarantee evaluation from left to right, so X is read before Y. The arguments of
        // an ordinary function call would not promise that order.
        const engine::Vec2 point{words.number<float>(), words.number<float>()};
        words.expectEnd();
        (player.*kTouches.at(command))(point);
    } else if (command == "wait") {
        const auto seconds = words.number<double>();
        words.expectEnd();
        player.wait(seconds);
    } else if (command == "set") {
        const std::string key(words.word("a key"));
        // The value runs to the end of the line, so a JSON string may contain blanks.
        player.set(key, parseValue(words.rest("a value")));
    } else if (command == "type") {
        player.type(checkedUtf8(words.rest("a text")));
    } else if (command == "shot") {
        player.shot(words.rest("a file name"));
    } else {
        throw std::runtime_error(fmt::format("unknown command '{}'", command));
    }
}

Json reply(ScriptedPlayer& player, const std::string& line) {
    // A refused command becomes a reply, which lets the caller carry on with the same player.
    try {
        Words words(line);
        const std::string_view command = words.word("a command");
        if (command == "state") {
            words.expectEnd();
            return state(player);
        }
        act(player, command, words);
        return {{"ok", true}};
    } catch (const std::runtime_error& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

// An indent of -1 keeps the reply on one line. Invalid UTF-8, as in an error that quotes a broken
// command, is replaced instead of making `dump` throw.
std::string answer(ScriptedPlayer& player, const std::string& line) {
    return reply(player, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dandrelle::playtest
