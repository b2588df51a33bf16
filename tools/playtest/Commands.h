#pragma once

#include <string>

namespace dandrelle::playtest {

class ScriptedPlayer;

/// The commands, for `--help`.
extern const char* const kCommandHelp;

/// Carries out one command line and answers with one line of JSON: `{"ok":true}`, the state, or `{"error":"..."}`.
std::string answer(ScriptedPlayer& player, const std::string& line);

}  // namespace dandrelle::playtest
