#pragma once
// Texts made while the program runs for resources that point at their
// characters: menus and dialogs of a game made from Lotto Super 7's.
#include <string>

namespace morvane {

// The characters of `text`, kept until the program ends; the same text is kept once.
const char* KeepText(std::string text);

}  // namespace morvane
